/* expect: complete */
j = 1
parse var arg(j) name
parse var name a (j) b
parse upper var name . ; parse var name
say name a b
