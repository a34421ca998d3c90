/* expect: 3006 at 2 */
.x /* c */ = 1
