/* expect: complete at 3 */
if a then say x