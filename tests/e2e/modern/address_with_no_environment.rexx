/* expect: 3007 at 3 */
address system with input stem a.
address with input stem a.
