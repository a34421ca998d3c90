/* expect: 4019 at 2:1 */
signal 'lbl'
