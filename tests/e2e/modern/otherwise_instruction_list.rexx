/* expect: complete */
x = 1
select
  when x = 2 then say 2
  otherwise
    say 1
    say 3
end
select; when x = 2 then nop; otherwise say 1; say 3; end
select
  when x = 1 then say 2
  otherwise
    if x then say 1
    else say 4
    do i = 1 to 2
      say i
    end
    select
      when 1 then nop
      otherwise nop; nop
    end
    if x then nop
    lab: say 5
    y = 2

    call lab
end
select
  when x then nop
  otherwise
end
say done
