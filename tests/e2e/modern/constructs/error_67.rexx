-- expect: 702 at 2
say 'a''
