/* expect: 3025 at 2:6 */
drop 5
