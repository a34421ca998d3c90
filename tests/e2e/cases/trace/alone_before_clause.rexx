/* expect: complete at 4 */
trace
say 1
