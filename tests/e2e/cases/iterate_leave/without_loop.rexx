/* expect: complete at 4 */
iterate
leave
