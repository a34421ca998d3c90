/* greeting.rexx -- greets the user by name, a few times over */
parse arg name count .
if name = '' then name = 'world'
if \ datatype(count, 'W') then count = 3

do i = 1 to count
  say 'Hello,' name || '!' '('i')'
end i

exit 0
