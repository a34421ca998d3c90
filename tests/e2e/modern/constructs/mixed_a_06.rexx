-- expect: complete
/*/ */ say 1
/***/ say 2
/* ** */
/* it's */
say '--' "/*"
