-- expect: complete
do k = 1 to words(s); w = word(s, k); end
