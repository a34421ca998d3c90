-- expect: complete
parse /* c */ arg /* c */ a b
