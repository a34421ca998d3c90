-- expect: complete
do x.1 = 1 to 5
end x.1
