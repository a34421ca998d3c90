/* expect: 3033 at 3 */
address system cmd with input stem a.
address system cmd with stem a.
