/* expect: 4001 at 2:25 */
numeric form scientific x
