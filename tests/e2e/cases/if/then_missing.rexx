/* expect: 3024 at 3 */
if a say x
say y
