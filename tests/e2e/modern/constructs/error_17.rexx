-- expect: 4026 at 2
signal on error name x y
