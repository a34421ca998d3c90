-- expect: complete
queue 'x'; pull y
address value 'sys' || 'tem'
'@echo off'
trace i; trace ?r; trace n
