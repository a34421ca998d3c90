-- expect: complete
do forever until x
end
