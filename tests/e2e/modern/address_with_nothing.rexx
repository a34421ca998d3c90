/* expect: 3033 at 2 */
address system cmd with
