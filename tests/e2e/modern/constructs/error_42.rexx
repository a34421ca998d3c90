-- expect: complete
do 'i' = 1
end
