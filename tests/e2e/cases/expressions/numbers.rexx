/* expect: complete at 3 */
x = 1.5 + .5 - 1e3 * 12 / 2E-2
