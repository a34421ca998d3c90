-- expect: complete
x = 1 /* multi
   line comment */ + 2
done:
