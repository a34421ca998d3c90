/* expect: 4025 at 2:23 */
signal on syntax name 5
