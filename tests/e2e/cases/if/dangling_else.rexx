/* expect: complete at 6 */
if a then if b then say 'b'
else say 'not b'
say 'neither'
if a then if b then say 1; else say 2; else say 3
