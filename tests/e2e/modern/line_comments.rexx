/* expect: complete */
-- a whole line
a = 1 -- after a clause
say a-- abutted
say 'a -- stays in a string' "--"
b = 4 - -3 -- a blank between the minus signs: two operators
say a - b; -- after a semicolon
