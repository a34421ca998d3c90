-- expect: complete
if a then


  nop
