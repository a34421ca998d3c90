/* expect: 3042 at 3 */
address system cmd with output stem a.
address system cmd with output stem 'a.'
