-- expect: 4022 at 2
signal on(x)
