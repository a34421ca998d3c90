/* expect: 4010 at 2:11 */
options x )
