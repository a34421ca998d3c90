-- expect: complete
say;say;say
