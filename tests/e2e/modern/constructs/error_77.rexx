-- expect: 4015 at 2
queue 1 2,
