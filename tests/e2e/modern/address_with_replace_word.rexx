/* expect: 3038 at 3 */
address system cmd with error replace lifo q
address system cmd with error replace
