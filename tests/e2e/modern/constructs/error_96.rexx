-- expect: 4025 at 2
signal on syntax name 1
