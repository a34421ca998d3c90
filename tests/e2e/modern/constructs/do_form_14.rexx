-- expect: 303 at 3
do
 say 1
