/* expect: complete */
parse lower var x a b
parse caseless var x a b
parse upper external line
parse external line
signal on lostdigits
signal on notready name handler
call on notready name handler
exit
handler: return
