/* expect: 3023 at 3, 3110 at 6 */
say 'one'
end
say 'two'
say 'three'
say 'four' +
