/* expect: complete at 5 */
DO I = 1 TO 3
  LEAVE i
END
