/* expect: complete at 5 */
call f ,a
call f a,,b
call f , , c
