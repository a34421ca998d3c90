/* expect: 3011 at 2:19 */
address cmd 'dir' )
