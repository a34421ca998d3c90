-- expect: 3012 at 3
parse value 'abc' with (a)
parse value 'abc' with =(+abc)
