-- expect: complete
do 1.5 = 2
end
