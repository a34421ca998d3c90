-- expect: complete
parse arg(a) b
parse pull(a) b
parse linein(a) b
parse source(a) b
parse version(a) b
parse external(a) b
parse upper arg(a) b
parse value(a) with b
