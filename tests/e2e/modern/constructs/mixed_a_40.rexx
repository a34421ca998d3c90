-- expect: 701 at 3
if \ok then exit 1
if ¬ok then exit 1
