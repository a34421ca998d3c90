/* expect-text: "Unmatched '" at 2:5 exit 1 */
say 'no closing quote