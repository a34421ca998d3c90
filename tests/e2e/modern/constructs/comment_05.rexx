-- expect: complete
say 1 -- line comment
