-- expect: complete
trace /* c */ off
