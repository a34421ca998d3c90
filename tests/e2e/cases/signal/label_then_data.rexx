/* expect: 3021 at 2 */
signal lbl x
