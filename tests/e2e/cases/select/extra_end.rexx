/* expect: 3023 at 5:1 */
select
  when a then nop
end
end
