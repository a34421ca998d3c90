/* A DO block left open */
do i = 1 to 3
  say i
