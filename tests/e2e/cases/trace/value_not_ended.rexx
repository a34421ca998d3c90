/* expect: 4028 at 2 */
trace value x )
