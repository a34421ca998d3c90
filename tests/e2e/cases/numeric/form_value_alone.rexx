/* expect: 4102 at 2:19 */
numeric form value
