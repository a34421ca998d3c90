/* expect: 3033 at 3 */
address system cmd with input stem a. output stem b.
address system cmd with input stem a. input stem b.
