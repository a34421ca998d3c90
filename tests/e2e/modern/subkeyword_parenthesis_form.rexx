-- expect: 4007 at 3
numeric fuzz(1)
numeric form(x)
