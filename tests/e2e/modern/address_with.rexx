-- expect: complete
address system 'sort' with input stem in. output stem out.
address system 'ls' with error normal
address system "cmd" with input stem a.
address system cmd with input stream 'in.txt' output append stream name
address system cmd with output replace stream "out.txt" error append stem errs.
address system cmd with input lifo '' output fifo queue error replace lifo q.
address system cmd with input fifo q output replace fifo '' error normal
address system cmd with error stem e. output normal input normal
address system cmd with INPUT Stem A. Output Append Stem B.
address system with input stem a.
address system with output stream with
address (env) with input stem a.
address (env)with input stem a.
address value env with input stem a.
address value 'env' cmd x with output stem a.
address value(env) with output stem a.
address 1 'cmd' with output stem a.
address system cmd with input stem a.; say 'next'
address system cmd with output stem a. -- a comment
address system cmd with input stream f.x output stem b. /* a comment */
address system cmd with input stream @f output stem #a.
address system cmd/* c */with input stem a.
address system cmd with,
  input stem a.,
  output,
  stem b.
if 1 then address system cmd with input stem a.
else nop
select
  when 1 then address system with output normal
  otherwise address system cmd with error stem e.
end
address system 'cmd' || 'x' with output stem a.
address system
address system cmd
