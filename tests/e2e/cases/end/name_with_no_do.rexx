/* expect: 3021 at 2:6 */
end x
