/* expect: 3011 at 2:17 */
address value x )
