/* expect: complete at 8 */
start:
lbl: say x
other : nop
a: b: say 1
c/* comment */: x = 1
end:
