/* expect: complete at 23 */
select
  when a then nop
end
select
  when a
  then nop

  when b then
    nop
  otherwise
    nop
end
select
  when a then nop
  otherwise
end
select; when a then nop; otherwise nop; end
SELECT
  WHEN a THEN NOP
  OTHERWISE NOP
END
