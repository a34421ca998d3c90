/* expect: complete at 7 */
numeric digits
numeric digits 5
numeric digits x + 1
numeric fuzz
numeric fuzz 2
