/* expect: 306 at 3 */
DO I = 1 TO 3
  LEAVE i
END
