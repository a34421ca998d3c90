/* expect: 3110 at 3 */
say 'directives are no part of this dialect'
::routine foo
