/* expect: 6 at 3 */
nop
say f(f(f(f(f(f(f(f(f(f(x))))))))))
