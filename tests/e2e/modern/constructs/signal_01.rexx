-- expect: complete
signal on error
signal on syntax name err
signal off novalue
signal on halt
signal lab
signal value x
signal on notready
signal on failure name f
exit
lab: err: f:
