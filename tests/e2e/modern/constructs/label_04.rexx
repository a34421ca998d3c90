-- expect: complete
'lab': nop
