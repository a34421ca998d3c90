-- expect: 3031 at 2
do forever 5
end
