/* expect: complete at 3 */
address value
