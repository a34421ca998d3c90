-- expect: complete
numeric digits digits()+2
numeric form value 'SCIENTIFIC'
