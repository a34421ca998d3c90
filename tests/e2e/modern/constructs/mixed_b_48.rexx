-- expect: complete
select /* c */
 when /* c */ a then nop
 otherwise /* c */ nop
end
