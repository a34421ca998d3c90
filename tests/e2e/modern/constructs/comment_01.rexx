-- expect: complete
/* a */ say /* b */ 1 /* c */
x = /* d */ 1
