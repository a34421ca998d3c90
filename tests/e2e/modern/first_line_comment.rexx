/* expect: complete */
say 'hi'
