-- expect: 4011 at 3
parse upper value(a) with b
parse lower(a) b
