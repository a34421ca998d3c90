-- expect: 4001 at 3
trace value(1)
trace off(1)
