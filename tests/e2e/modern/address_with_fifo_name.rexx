/* expect: 3041 at 3 */
address system cmd with output fifo "q"
address system cmd with output fifo (q)
