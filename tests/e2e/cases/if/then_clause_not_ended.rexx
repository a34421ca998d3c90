/* expect: 4004 at 2 */
if a then drop (b) c
