/* expect: 3029 at 3 */
trace -2
trace +
