/* expect: 305 at 3 */
do 3
end x
