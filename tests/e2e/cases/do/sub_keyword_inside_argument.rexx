/* expect: complete at 4 */
do i = 1 to f(a by) by 2
end
