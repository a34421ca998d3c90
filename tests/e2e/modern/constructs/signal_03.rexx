-- expect: 4019 at 2
signal
