-- expect: 3010 at 2
return (1
