/* expect warnings: TALPOW004@13:5 TALPOW004@17:1 TALPOW004@21:3 */
if a then exit
else nop
if b then
  return
if c then do
  exit
end
select
  when d then signal done
  otherwise do
    exit
    say 'after the exit'
  end
end
signal done
say 'never'
say 'nor this one'
done:
  return 1
  drop x
sub: procedure
  return
