-- expect: complete
trace ?
