/* expect: 3036 at 3 */
address system cmd with error replace stem a.
address system cmd with error stack
