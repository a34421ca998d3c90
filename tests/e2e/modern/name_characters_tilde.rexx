/* expect: 701 at 3 */
say 'messages to objects are no part of this dialect'
s = .stream~new('file')
