-- expect: complete
say 1;
