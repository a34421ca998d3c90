/* expect: 3032 at 3:1 */
say 1
else nop
