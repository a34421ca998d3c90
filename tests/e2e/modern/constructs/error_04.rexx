-- expect: 305 at 3
do forever
end i
