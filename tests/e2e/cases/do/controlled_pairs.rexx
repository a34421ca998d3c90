/* expect: complete at 8 */
do i = 1 to 9 by 2; end
do i = 1 by 2 to 9; end
do i = 1 to 9 for 3; end
do i = 1 for 3 to 9; end
do i = 1 by 2 for 3; end
do i = 1 for 3 by 2; end
