/* bad_end_name.rexx -- END names a different loop variable */
do row = 1 to 3
  do col = 1 to 3
    say row col
  end row
end col
