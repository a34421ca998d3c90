/* expect: 4003 at 2:8 */
exit 1 )
