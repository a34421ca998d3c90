/* expect: complete at 10 */
do i = 1 while ok; end
do i = 1 to 9 while ok; end
do i = 1 by 2 while ok; end
do i = 1 for 3 while ok; end
do i = 1 to 9 for 3 while ok; end
do i = 1 to 9 by 2 while ok; end
do i = 1 by 2 for 3 while ok; end
do i = 1 by 2 to 9 for 3 while ok; end
