-- expect: complete
exit;
