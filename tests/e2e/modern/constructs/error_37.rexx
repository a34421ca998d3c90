-- expect: 3021 at 2
do while x until y
end
