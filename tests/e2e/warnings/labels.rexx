/* expect warnings: TALPOW003@9:1 */
call first
call First
exit
first:
  return
second:
  return
FIRST:
  return
