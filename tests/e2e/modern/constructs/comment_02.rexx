-- expect: complete
/* a /* nested */ b */
say 1
