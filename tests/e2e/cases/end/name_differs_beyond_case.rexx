/* expect: 305 at 4 */
/* Only ASCII letters fold: a name with another character differs. */
do a_b = 1 to 2
end A.B
