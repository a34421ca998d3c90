-- expect: 4025 at 2
signal on error name
