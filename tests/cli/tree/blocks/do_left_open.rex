/* A DO block left open: the inner one, as the indentation shows */
do i = 1 to 3
  if i = 2 then do
    say i
end
