/* expect: 3023 at 5 */
do
  say 1
end
end
