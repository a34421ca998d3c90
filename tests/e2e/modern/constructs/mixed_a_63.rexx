-- expect: complete
do x = 'a'; end
