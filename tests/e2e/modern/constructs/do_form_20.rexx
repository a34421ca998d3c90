-- expect: complete
do forever
  do j = 1 to 2
  end j
end
