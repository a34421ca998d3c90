/* expect: complete at 4 */
return
return x + 1
