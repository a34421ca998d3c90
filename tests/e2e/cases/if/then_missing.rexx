/* expect: 3024 at 3:1 */
if a say x
say y
