-- expect: complete
say 0x10
