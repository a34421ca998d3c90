/* expect: 4004 at 2:18 */
if a then drop (b) c
