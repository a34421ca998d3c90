-- expect: 4003 at 2
exit 1,
