-- expect: complete
say 'x' /* c */ ,
  'y'
