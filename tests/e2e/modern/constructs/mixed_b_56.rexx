-- expect: complete
drop /* c */ a /* c */ b
