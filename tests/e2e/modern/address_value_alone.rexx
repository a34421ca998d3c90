/* expect: 3011 at 3 */
address value 'cmd'
address value
