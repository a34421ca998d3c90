-- expect: 701 at 2
x = 1 ¬ 2
