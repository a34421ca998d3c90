-- expect: complete
leave
