/* expect: complete */
context('a clause that begins with a call')
check('two', 'arguments')
call check('a'), ,
  'continued'
call show(1) 2
say(1)
('a command in parentheses')
exit
check: context: show: return 0
