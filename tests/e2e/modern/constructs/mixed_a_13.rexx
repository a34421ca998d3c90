-- expect: complete
call sub; exit; sub: procedure; return
