/* expect: complete at 14 */
/* Tab-indented blocks: END, WHEN, OTHERWISE and IF ... THEN after tabs. */
do i = 1 to 3
	if i = 2 then	say "two"
	else	say i
	select
		when i = 1 then say "one"
		when	i > 1	then	nop
		otherwise	nop
	end
end		I
x	=	1 +	2
say	x	||	"a"
