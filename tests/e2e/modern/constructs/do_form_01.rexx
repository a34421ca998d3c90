-- expect: complete
do i = 1 to 10 by 2 for 3 while i < 5
  say i
end i
do forever
 leave
end
do 5
end
do while x
end
do until x
end
do
end
do i = 1 to 3; end; do x.i = 1; end
