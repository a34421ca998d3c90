-- expect: 4016 at 2
x = 'a'; say x~
