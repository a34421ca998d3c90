/* expect: complete at 6 */
/* a comment
   over two lines */
say 1 /* and one
that ends later */
