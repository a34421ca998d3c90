/* expect warnings: TALPOW001@3:23 TALPOW001@4:19 TALPOW001@10:8 */
signal on error
signal on syntax name Broken
call on halt name stop
call on failure
if x then signal value 'done'
call external_routine 1, 2
x = elsewhere(3)
if x then signal Finish
signal nowhere
finish:
Error:
say 'the labels compare without case'
exit
