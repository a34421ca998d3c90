-- expect: 3021 at 2
iterate 1
