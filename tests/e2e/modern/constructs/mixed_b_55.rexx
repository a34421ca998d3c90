-- expect: complete
address /* c */ system /* c */ 'ls'
