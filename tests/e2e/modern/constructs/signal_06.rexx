-- expect: 3021 at 2
signal lab x
