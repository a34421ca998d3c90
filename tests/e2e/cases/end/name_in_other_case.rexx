/* expect: complete at 4 */
DO I = 1 TO 3
END i
