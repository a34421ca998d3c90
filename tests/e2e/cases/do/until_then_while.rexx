/* expect: 3021 at 2 */
do forever until a while b
