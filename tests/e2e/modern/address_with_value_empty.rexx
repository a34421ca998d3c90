/* expect: 3011 at 3 */
address value env with input stem a.
address value with input stem a.
