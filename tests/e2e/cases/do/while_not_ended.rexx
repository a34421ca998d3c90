/* expect: 3021 at 2:12 */
do while x )
