/* expect: 3021 at 2:10 */
return x )
