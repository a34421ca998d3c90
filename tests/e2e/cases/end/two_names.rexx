/* expect: 3021 at 3:7 */
do i = 1 to 3
end i j
