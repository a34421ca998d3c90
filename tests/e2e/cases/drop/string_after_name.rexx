/* expect: 3025 at 2:8 */
drop a 'b'
