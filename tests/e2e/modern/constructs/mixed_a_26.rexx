-- expect: complete
push; queue; push ''; queue ''
