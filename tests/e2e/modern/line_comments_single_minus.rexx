/* expect: 3110 at 2 */
x = 1 - /* one minus sign is an operator */
