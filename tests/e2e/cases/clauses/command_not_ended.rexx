/* expect: 4101 at 3:9 */
say 1
'cmd' x )
