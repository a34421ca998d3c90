/* expect: 305 at 3:5 */
do 3
end x
