/* expect: 3023 at 5:1 */
do
  say 1
end
end
