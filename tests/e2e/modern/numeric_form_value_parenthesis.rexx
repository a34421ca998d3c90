/* expect: complete */
numeric form value('SCIENTIFIC')
numeric form value ('ENGINEERING')
