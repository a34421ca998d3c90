-- expect: complete
do 1 + 2
end
