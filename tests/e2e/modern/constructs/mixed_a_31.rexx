-- expect: complete
lab1:
lab2: ; lab3:nop
