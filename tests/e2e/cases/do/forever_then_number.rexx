/* expect: 3031 at 2:12 */
do forever 5
