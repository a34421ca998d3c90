/* expect: complete */
when = 1; then = 2; otherwise = 3
say when then otherwise
when: say when
select; when when then nop; otherwise nop; end
call when
