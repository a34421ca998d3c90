/* expect: 306 at 4:7 */
do i = 1 to 3
end
leave i
