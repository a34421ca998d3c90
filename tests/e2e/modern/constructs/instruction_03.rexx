-- expect: complete
exit 1 2
