/* expect: complete at 5 */
say
say x
say 'a' b
