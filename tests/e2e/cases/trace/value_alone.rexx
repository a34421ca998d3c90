/* expect: 4102 at 2:12 */
trace value
