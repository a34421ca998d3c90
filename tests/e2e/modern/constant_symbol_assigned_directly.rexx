/* expect: 3006 at 2 */
.5=3
