// REXX highlighting for the editor: comments (nested), strings, numbers,
// keywords and labels.  "--" starts a line comment in the modern dialect
// only; in the classic one it is two minus signs.
import { StreamLanguage } from "@codemirror/language";


function inComment(stream, state) {
  while (!stream.eol()) {
    if (stream.match("*/")) {
      state.depth -= 1;
      if (state.depth === 0) break;
    } else if (stream.match("/*")) {
      state.depth += 1;
    } else {
      stream.next();
    }
  }
  return "comment";
}

function inString(stream, quote) {
  while (!stream.eol()) {
    if (stream.next() === quote) {
      if (!stream.eat(quote)) break;  // a doubled quote stands for itself
    }
  }
  stream.match(/^[xXbB](?![\w.!?@#$])/);
  return "string";
}

// `keywords`: the words shown as keywords, lower case: the checker's table
// of instructions and the words that structure them; sub-keywords that
// programs often use as names too (VALUE, NAME, WITH, ...) are not in it
// and stay plain.
export function rexx({ lineComments, keywords }) {
  const KEYWORDS = new Set(keywords);
  return StreamLanguage.define({
    name: "rexx",
    startState: () => ({ depth: 0 }),
    token(stream, state) {
      if (state.depth > 0) return inComment(stream, state);
      if (stream.eatSpace()) return null;
      if (stream.match("/*")) {
        state.depth = 1;
        return inComment(stream, state);
      }
      if (lineComments && stream.match("--")) {
        stream.skipToEnd();
        return "lineComment";
      }
      const quote = stream.peek();
      if (quote === "'" || quote === '"') {
        stream.next();
        return inString(stream, quote);
      }
      if (stream.match(/^(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?/)) return "number";
      const symbol = stream.match(/^[A-Za-z_!?@#$][\w.!?@#$]*/);
      if (symbol) {
        if (stream.match(/^\s*:/, false)) return "labelName";
        return KEYWORDS.has(symbol[0].toLowerCase()) ? "keyword" : "variableName";
      }
      stream.next();
      return "operator";
    },
    languageData: { commentTokens: { block: { open: "/*", close: "*/" } } },
  });
}
