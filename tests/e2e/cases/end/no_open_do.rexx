/* expect: 3023 at 2:1 */
end
