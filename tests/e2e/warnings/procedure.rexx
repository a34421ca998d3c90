/* expect warnings: TALPOW005@13:3 TALPOW004@15:1 TALPOW005@15:1 */
call a
call b
call c
exit
a: procedure
  return
b:
  procedure expose x
  return
c:
  say 'first'
  procedure
  return
procedure
