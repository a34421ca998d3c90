/* expect: complete at 3 */
say (((((((((x)))))))))
