/* expect: 306 at 4 */
do i = 1 to 3
end
leave i
