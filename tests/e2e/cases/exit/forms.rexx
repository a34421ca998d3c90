/* expect: complete at 5 */
exit
exit 0
exit rc + 1
