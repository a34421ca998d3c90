-- expect: 4019 at 3
signal value(x)
signal foo(1)
