/* expect: 4101 at 3 */
say 1
'cmd' x )
