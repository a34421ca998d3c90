/* expect: complete at 3 */
say f(f(f(f(f(f(f(f(f(x)))))))))
