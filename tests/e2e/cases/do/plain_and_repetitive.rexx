/* expect: complete at 12 */
do
end
do 5
end
do n
end
do n + 1; end
do (n) * 2; end
do 5 while x; end
do n until x > 0; end
