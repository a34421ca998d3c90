-- expect: complete
address system 'ls' with output stem x.
