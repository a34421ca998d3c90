-- expect: complete
signal on error /* c */ name e
e: nop
