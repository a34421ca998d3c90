/* expect: complete at 10 */
do i = a to b; end
do i = a by b; end
do i = a for b; end
do i = a to b for c by d; end
do i = a for b to c by d; end
do i = a by b for c to d; end
do i = a by b to c for d; end
do i = a to b by c for d while e; end
