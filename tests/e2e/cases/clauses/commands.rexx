/* expect: complete at 6 */
'dir'
'copy' a b
foo bar
"erase" || name
