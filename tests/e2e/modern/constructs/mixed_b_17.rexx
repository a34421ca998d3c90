-- expect: complete
trace value 'o'
trace "?"
trace value(x)
