-- expect: complete
say 'no comment on the first line'
exit
