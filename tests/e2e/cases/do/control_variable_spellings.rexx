/* expect: complete at 8 */
do i=1 to 3; end
do j /* comment */ = 1 to 3; end
do k ,
= 1 to 3
end
DO L = x TO y BY z; END
