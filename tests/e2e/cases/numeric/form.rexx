/* expect: complete at 9 */
numeric form
numeric form scientific
numeric form engineering
numeric form value x
numeric form x
numeric form 'SCI' || x
NUMERIC FORM Scientific
