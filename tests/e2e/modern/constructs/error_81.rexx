-- expect: 3021 at 2
leave 'a'
