-- expect: complete
address system with input stem x.
