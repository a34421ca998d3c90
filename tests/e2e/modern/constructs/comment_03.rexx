-- expect: 501 at 2
say 1 /* unclosed
say 2
