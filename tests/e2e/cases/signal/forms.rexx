/* expect: complete at 13 */
signal lbl
signal value x
signal value 'l' || n
signal on error
signal on failure
signal on halt name h
signal on notready
signal on novalue name nv
signal on syntax
signal off error
signal off syntax
