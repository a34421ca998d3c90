/* expect: complete */
call 100
call 0 'x'
say .(0) 3(4)
signal 99
100: return
0 : return
.: return 1
3: return 4
99: call 1e3
1e3: nop
.0: nop
1 + 2
