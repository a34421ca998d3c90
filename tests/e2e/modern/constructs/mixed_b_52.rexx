-- expect: complete
lab /* c */ : nop
