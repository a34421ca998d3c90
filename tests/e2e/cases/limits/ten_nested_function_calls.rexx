/* expect: 6 at 3:25 */
nop
say f(f(f(f(f(f(f(f(f(f(x))))))))))
