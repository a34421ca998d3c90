/* expect: complete */
a = 1; b = 2
say (a)(b)
say left(a,1)(b/1)"i"
say ('1e-')(digits()*9%10)
say abs(3)(4) (5)(6)
x = (1)(2)(3)
if (a)(b) = 12 then say x
