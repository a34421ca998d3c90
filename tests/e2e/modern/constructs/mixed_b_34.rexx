-- expect: 3110 at 2
say ,
