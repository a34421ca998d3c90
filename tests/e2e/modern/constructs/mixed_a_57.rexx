-- expect: complete
when = 1
then = 2
else = 3
otherwise = 4
end = 5
