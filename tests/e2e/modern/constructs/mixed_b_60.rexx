-- expect: complete
procedure /* c */ expose /* c */ a
