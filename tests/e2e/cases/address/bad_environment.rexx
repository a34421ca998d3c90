/* expect: 3007 at 2:9 */
address 5
