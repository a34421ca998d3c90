-- expect: 3110 at 2
call f; call f(); x = f(1)(2)
exit
f: return 1
