-- expect: 3021 at 2
do until x while y
end
