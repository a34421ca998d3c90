/* expect: 3110 at 2:7 */
say , a
