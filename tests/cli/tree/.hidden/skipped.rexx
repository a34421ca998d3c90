/* never checked: hidden folder */
if
