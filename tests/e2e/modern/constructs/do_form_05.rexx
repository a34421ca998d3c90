-- expect: complete
do forever while x
end
