/* expect: 506 at 3 */
b = 1
say ','b
