-- expect: 4009 at 3
numeric form value(1)
numeric form scientific(1)
