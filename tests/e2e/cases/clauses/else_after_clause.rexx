/* expect: 3032 at 3 */
say 1
else nop
