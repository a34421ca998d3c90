/* expect: complete at 18 */
select
  when a then nop
  otherwise do
    say 1
  end
end
select
  when a then nop
  otherwise select
    when b then nop
  end
end
select
  when a then nop
  otherwise if b then nop
end
