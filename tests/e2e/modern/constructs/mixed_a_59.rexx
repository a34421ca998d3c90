-- expect: complete
select = 1
parse = 2
value = 3
with = 4
