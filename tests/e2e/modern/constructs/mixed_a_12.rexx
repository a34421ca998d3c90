-- expect: complete
y = x'b'
say x"y"
say 'a' ; ;
