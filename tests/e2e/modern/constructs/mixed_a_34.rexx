-- expect: complete
if x = 1 then say 'one'; else say 'other'
