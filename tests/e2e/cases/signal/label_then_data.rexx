/* expect: 3021 at 2:12 */
signal lbl x
