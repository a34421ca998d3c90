// Findings as the page shows them: their text, and their place turned from
// the checker's 1-based line and byte columns into the editor's offsets,
// which count UTF-16 code units.

export function findingText(finding) {
  return `${finding.line}:${finding.column} ${finding.message} [${finding.code}]`;
}

// The note an error carries when a DO, SELECT or IF is still open at the
// end of the program, in the checker's words, as every front-end shows it.
export function openingText(opening) {
  return `${opening.line}:${opening.column} note: ${opening.note}`;
}

function utf8Length(codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  return codePoint < 0x10000 ? 3 : 4;
}

// The UTF-16 units taken by the characters of `text` that begin before
// byte `offset`; a lone surrogate counts three bytes, as TextEncoder writes
// it (U+FFFD).
export function utf16Offset(text, offset) {
  let bytes = 0;
  let units = 0;
  for (const character of text) {
    if (bytes >= offset) break;
    bytes += utf8Length(character.codePointAt(0));
    units += character.length;
  }
  return units;
}

// The editor range of a finding: from its column to its end column, or the
// one character at its column when it has no end; an empty range past the
// end of a line; the start of the program when it has no place (line 0).
export function findingRange(doc, finding) {
  if (finding.line < 1) return { from: 0, to: 0 };
  const line = doc.line(Math.min(finding.line, doc.lines));
  const start = finding.column - 1;
  const end = finding.endColumn > finding.column ? finding.endColumn - 1 : start + 1;
  return {
    from: line.from + utf16Offset(line.text, start),
    to: line.from + utf16Offset(line.text, end),
  };
}
