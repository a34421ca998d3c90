-- expect: 3011 at 2
address value
