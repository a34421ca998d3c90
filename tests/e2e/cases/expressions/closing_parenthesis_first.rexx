/* expect: 3110 at 2:5 */
x = )
