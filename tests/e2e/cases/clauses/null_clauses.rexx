/* expect: complete at 7 */
;

;;
   
say 1;
