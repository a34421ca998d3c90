-- expect: 3023 at 3
select
 when a then
end
