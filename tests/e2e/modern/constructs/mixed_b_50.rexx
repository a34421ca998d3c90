-- expect: complete
numeric /* c */ digits /* c */ 5
