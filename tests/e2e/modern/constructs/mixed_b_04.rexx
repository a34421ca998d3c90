-- expect: complete
do i=1to 5
end
