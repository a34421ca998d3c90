/* expect: 4101 at 3 */
say 'messages to objects are no part of this dialect'
s = .stream~new('file')
