/* expect: complete at 15 */
select
  when a then if b then say 1
  when c then if d then say 2; else say 3
  when e then do
    say 4
  end
  when f then select
    when g then nop
    otherwise say 5
  end
  when h then nop
  otherwise if i then say 6; else say 7
end
