/* expect: complete at 2 */
