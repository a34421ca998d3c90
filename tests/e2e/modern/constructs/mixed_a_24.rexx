-- expect: complete
numeric digits 10; numeric fuzz 2; numeric form
