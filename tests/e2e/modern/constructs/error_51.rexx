-- expect: 3026 at 3
select
 x = 1
end
