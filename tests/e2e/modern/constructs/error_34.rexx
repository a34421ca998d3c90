-- expect: 4102 at 2
do i = 1 to 5 until
end
