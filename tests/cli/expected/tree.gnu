tree/blocks/do_left_open.rex:5:4: error: END expected: a DO is still open, found the end of the file [TALPO0303]
tree/blocks/do_left_open.rex:3:17: note: the DO on line 3 is probably the one left open: its body is indented, and the END on line 5 lines up with line 2
tree/blocks/select_left_open.rx:3:18: error: expected WHEN, OTHERWISE or END in the SELECT, found the end of the file [TALPO3027]
tree/blocks/select_left_open.rx:2:1: note: the block left open begins here
tree/if_then_missing.rexx:3:3: error: expected THEN after the condition, found 'say' [TALPO3024]
tree/long_name.rexx:2:1: error: this name is longer than 250 characters [TALPO0000]
tree/name with blank.rexx:2:7: error: expected ")" to close the "(", found the end of the line [TALPO3010]
tree/not_rexx.rexx:1:1: error: the program must begin with a comment ("/*"), found 's' [TALPO3002]
tree/odd,name:100%.rexx:2:1: error: this END has no DO or SELECT to close [TALPO3023]
tree/string_left_open.rexx:2:5: error: this string is not closed on its line: a closing ' expected [TALPO0702]
