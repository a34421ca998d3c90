/* expect: 3037 at 3 */
address system cmd with output append fifo q
address system cmd with output append normal
