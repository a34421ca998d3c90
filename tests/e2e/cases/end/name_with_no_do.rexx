/* expect: 3021 at 2 */
end x
