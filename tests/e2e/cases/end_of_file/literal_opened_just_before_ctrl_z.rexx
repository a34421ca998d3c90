/* expect-text: "Unmatched '" at 2 exit 1 */
say '
