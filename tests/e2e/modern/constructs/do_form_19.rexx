-- expect: 4102 at 2
do while
end
