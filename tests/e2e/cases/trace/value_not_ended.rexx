/* expect: 4028 at 2:15 */
trace value x )
