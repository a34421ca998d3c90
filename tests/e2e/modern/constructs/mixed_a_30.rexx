-- expect: complete
say 1



/* end */
