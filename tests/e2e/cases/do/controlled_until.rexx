/* expect: complete at 10 */
do i = 1 until done; end
do i = 1 to 9 until done; end
do i = 1 by 2 until done; end
do i = 1 for 3 until done; end
do i = 1 for 3 to 9 until done; end
do i = 1 by 2 to 9 until done; end
do i = 1 for 3 by 2 until done; end
do i = 1 to n by step for count until done; end
