/* expect: 3029 at 2 */
trace +
