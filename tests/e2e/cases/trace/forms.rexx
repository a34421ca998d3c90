/* expect: complete at 14 */
trace
trace 5
trace 'r'
trace ?r
trace results
trace Off
trace ?
trace ??i
trace n
trace Normal
trace value x
trace value 'r' || y
