-- expect: 3012 at 2
parse version ( +7 )
