-- expect: complete
if x then return; else return 1
