-- expect: 4001 at 2
numeric form engineering scientific
