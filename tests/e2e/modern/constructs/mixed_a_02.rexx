-- expect: complete
do i = length(s) to 1 by -1
  say substr(s, i, 1) || right(s, 2)
end
