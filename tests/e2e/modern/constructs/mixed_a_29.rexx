-- expect: complete
exit 0
/* trailing */
