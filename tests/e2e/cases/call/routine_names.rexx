/* expect: complete at 4 */
call f
call 'f'
