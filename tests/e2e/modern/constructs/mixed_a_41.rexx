-- expect: complete
do while \done
 done = 1
end
