/* expect: 306 at 2:22 */
do i = 1 to 3; leave j; end
