/* expect: 3024 at 5:1 */
if a


say x
