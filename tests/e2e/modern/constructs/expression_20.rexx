-- expect: 701 at 2
x = ¬a
