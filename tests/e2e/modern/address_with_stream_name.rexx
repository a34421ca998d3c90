/* expect: 3039 at 3 */
address system cmd with input stream f.
address system cmd with input stream 1
