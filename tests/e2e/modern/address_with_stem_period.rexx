/* expect: 3043 at 3 */
address system cmd with output stem a.
address system cmd with output stem a.b
