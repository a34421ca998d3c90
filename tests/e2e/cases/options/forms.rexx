/* expect: complete at 4 */
options 'etmode'
options x y
