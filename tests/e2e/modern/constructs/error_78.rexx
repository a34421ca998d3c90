-- expect: 3021 at 2
return 1,
