/* bad_string.rexx -- a string literal left open */
say 'Total: total
