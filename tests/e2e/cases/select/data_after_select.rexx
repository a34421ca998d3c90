/* expect: 3021 at 2:8 */
select x
