/* expect: 3035 at 3 */
address system cmd with output append stem a.
address system cmd with output
