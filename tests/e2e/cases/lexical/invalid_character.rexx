/* expect-text: "Invalid character {'23'x}" at 2:7 exit 1 */
say a # b
