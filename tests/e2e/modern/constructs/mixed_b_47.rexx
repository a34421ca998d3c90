-- expect: complete
if /* c */ a /* c */ then /* c */ nop /* c */
else /* c */ nop
