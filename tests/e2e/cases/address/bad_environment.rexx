/* expect: 3007 at 2 */
address 5
