/* expect: complete at 6 */
parse upper arg a
parse upper pull a b
parse upper var x a
PARSE UPPER VALUE x 'y' WITH a
