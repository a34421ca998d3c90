-- expect: complete
say 'a' /* x */ /* y */ 'b'
