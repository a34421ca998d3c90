-- expect: 4001 at 2
numeric form scientific x
