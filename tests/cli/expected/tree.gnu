tree/blocks/do_left_open.rex:3:8: error: Incomplete DO [TALPO0303]
tree/blocks/do_left_open.rex:2:1: note: the block left open begins here
tree/blocks/select_left_open.rx:3:18: error: Incomplete SELECT [TALPO3027]
tree/blocks/select_left_open.rx:2:1: note: the block left open begins here
tree/if_then_missing.rexx:3:3: error: THEN expected [TALPO3024]
tree/long_name.rexx:2:1: error: REXX error: name length greater than 250 chars; xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx [TALPO0000]
tree/name with blank.rexx:2:7: error: Unmatched "(" in expression [TALPO3010]
tree/not_rexx.rexx:1:1: error: First line must begin with /* [TALPO3002]
tree/odd,name:100%.rexx:2:1: error: Unexpected or unmatched END [TALPO3023]
tree/string_left_open.rexx:2:5: error: Unmatched ' [TALPO0702]
