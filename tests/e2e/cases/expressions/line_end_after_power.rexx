/* expect: 3110 at 2:9 */
x = a **
