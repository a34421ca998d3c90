-- expect: 3032 at 4
if a then say 1
else say 2
if a then; else nop
if a then do
end
else do
end
