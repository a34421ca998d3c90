/* expect: 4016 at 2:7 */
say x )
