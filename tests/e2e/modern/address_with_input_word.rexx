/* expect: 3034 at 3 */
address system cmd with input normal
address system cmd with input append stem a.
