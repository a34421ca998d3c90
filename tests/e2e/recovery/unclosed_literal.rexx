/* expect: 702 at 3, 3110 at 5 */
say 'one'
say 'two
say 'three'
say 'four' *
