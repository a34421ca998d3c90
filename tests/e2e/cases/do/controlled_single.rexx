/* expect: complete at 7 */
do i = 1; end
do i = 1 to 10; end
do i = 1 by 2; end
do i = 1 for n
end
