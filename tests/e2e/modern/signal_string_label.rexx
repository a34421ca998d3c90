/* expect: complete */
signal 'lab'
lab: signal "lab2"
lab2: nop
