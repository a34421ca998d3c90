-- expect: complete
do /* c */ i = 1 to 2
end /* c */ i
