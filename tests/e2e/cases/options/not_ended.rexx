/* expect: 4010 at 2 */
options x )
