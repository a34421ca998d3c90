/* expect: complete */
push
queue
push;queue
push ; queue /* nothing */
say queued()
