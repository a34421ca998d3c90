-- expect: complete
do 'a'
end
