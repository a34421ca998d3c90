-- expect: 3026 at 3
select
end
