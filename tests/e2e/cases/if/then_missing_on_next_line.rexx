/* expect: 3024 at 5 */
if a


say x
