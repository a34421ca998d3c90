-- expect: 4016 at 2
say 'a' 'b' ,
