-- expect: complete
exit /* c */ 0
