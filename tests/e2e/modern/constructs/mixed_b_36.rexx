-- expect: complete
say 'a',

