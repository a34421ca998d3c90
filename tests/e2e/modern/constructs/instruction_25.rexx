-- expect: complete
;;;
