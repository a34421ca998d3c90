-- expect: 3023 at 3
do = 1
end
