/* expect: complete at 4 */
arg
pull
