/* expect: 3023 at 3:3 */
do
  if a then end
end
