-- expect: complete
say 'a'>'b' 'a'<'b'
