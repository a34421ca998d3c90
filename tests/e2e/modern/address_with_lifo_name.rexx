/* expect: 3040 at 3 */
address system cmd with output lifo q
address system cmd with output lifo input
