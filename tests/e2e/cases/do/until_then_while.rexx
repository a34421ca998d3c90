/* expect: 3021 at 2:20 */
do forever until a while b
