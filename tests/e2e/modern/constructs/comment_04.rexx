-- expect: 501 at 3
say 1
/*
