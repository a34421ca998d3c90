-- expect: complete
say when then else
