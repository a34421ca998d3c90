-- expect: complete
.x: nop
x.0 = 0
signal value 'lab'
lab: nop
