/* expect: 305 at 3 */
DO I = 1 TO 3
END i
