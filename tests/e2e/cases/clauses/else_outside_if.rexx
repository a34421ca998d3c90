/* expect: 3032 at 2:1 */
else say x
