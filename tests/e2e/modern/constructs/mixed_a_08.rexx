-- expect: complete
do i = 1 to 3
 iterate i
 leave i
end i
