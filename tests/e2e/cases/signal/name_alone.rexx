/* expect: 4025 at 2:21 */
signal on error name
