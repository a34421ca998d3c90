-- expect: complete
parse arg a,,b
