/* expect: complete at 10 */
address
address cmd
address 'cmd'
address cmd 'dir' x
address 'cmd' "dir"
address (env)
address value 'c' || x
address value x
