/* expect: complete at 3 */
say 1