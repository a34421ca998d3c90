-- expect: complete
do forever; leave; end
do 3; end
do i = 1 for 3; end
