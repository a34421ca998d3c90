-- expect: complete
call 100; call 200; call 300
x = 100/**/(1)
exit
100 /* c */ : return
200/* c */: return
300/* c */ /* d */ : return 1
