/* expect: 3021 at 3:5 */
do 3
end 5
