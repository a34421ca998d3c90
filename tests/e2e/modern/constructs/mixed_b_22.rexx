-- expect: complete
lab: procedure; return
