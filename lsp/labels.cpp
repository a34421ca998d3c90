// A token scan for labels and routine names.
#include "lsp/labels.h"

#include <algorithm>
#include <cctype>

namespace talpo::lsp {

namespace {

enum class Kind { symbol, string, other };

struct Token {
  Kind kind;
  std::size_t begin;       // byte offset in the text
  std::size_t end;         // one past
  int64_t line;            // 0-based
  std::size_t column;      // 0-based byte column
  bool clause_start;       // first token of a clause
  bool instruction_start;  // the same, or right after THEN, ELSE or OTHERWISE
};

bool is_symbol_byte(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '!' || c == '?' ||
         c == '_' || c == '@' || c == '#' || c == '$';
}

bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// Hands each token of the text to `visit`, skipping blanks and comments
// (which nest).  A clause ends at ";", at a label's colon, and at a line end
// unless the line's last token is a comma.
template <typename Visit>
void tokenize(std::string_view text, Visit visit) {
  int64_t line = 0;
  std::size_t line_start = 0;
  bool clause_start = true;
  bool instruction_start = true;
  bool continued = false;        // the last token was a comma
  bool label_candidate = false;  // the last token was a symbol at a clause start
  std::size_t previous_end = 0;  // where the last token ended
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\n') {
      if (!continued) clause_start = instruction_start = true;
      ++line;
      line_start = at + 1;
      ++at;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++at;
      continue;
    }
    if (c == '/' && at + 1 < text.size() && text[at + 1] == '*') {
      int depth = 0;
      while (at < text.size()) {
        if (text.compare(at, 2, "/*") == 0) {
          ++depth;
          at += 2;
        } else if (text.compare(at, 2, "*/") == 0) {
          at += 2;
          if (--depth == 0) break;
        } else {
          if (text[at] == '\n') {
            ++line;
            line_start = at + 1;
          }
          ++at;
        }
      }
      continue;
    }
    Token token{Kind::other, at, at + 1, line, at - line_start, clause_start, instruction_start};
    if (c == '\'' || c == '"') {
      token.kind = Kind::string;
      std::size_t end = at + 1;
      while (end < text.size() && text[end] != '\n') {
        if (text[end] == c) {
          if (end + 1 < text.size() && text[end + 1] == c) {
            end += 2;
            continue;
          }
          ++end;
          break;
        }
        ++end;
      }
      token.end = end;
    } else if (is_symbol_byte(c)) {
      token.kind = Kind::symbol;
      std::size_t end = at + 1;
      while (end < text.size() && is_symbol_byte(text[end])) ++end;
      token.end = end;
    }
    visit(token);
    const bool label_colon = c == ':' && label_candidate && previous_end == at;
    at = token.end;
    previous_end = token.end;
    continued = c == ',';
    label_candidate = token.kind == Kind::symbol && token.clause_start;
    clause_start = instruction_start = false;
    if (token.kind == Kind::other && (c == ';' || label_colon)) {
      clause_start = instruction_start = true;
    } else if (token.kind == Kind::symbol) {
      const std::string_view word = text.substr(token.begin, token.end - token.begin);
      instruction_start =
          same_word(word, "THEN") || same_word(word, "ELSE") || same_word(word, "OTHERWISE");
    }
  }
}

std::string_view word_of(std::string_view text, const Token& token) {
  return text.substr(token.begin, token.end - token.begin);
}

std::vector<Label> labels_of(std::string_view text) {
  std::vector<Label> labels;
  std::optional<Token> candidate;  // a symbol at a clause start, right before
  tokenize(text, [&](const Token& token) {
    if (candidate && token.kind == Kind::other && text[token.begin] == ':' &&
        token.begin == candidate->end) {
      labels.push_back({std::string(word_of(text, *candidate)), candidate->line, candidate->column,
                        candidate->column + (candidate->end - candidate->begin)});
    }
    candidate.reset();
    if (token.kind == Kind::symbol && token.clause_start) candidate = token;
  });
  return labels;
}

// Whether the symbol tokens[i] names a routine or a label.
bool names_routine(std::string_view text, const std::vector<Token>& tokens, std::size_t i) {
  auto is_word = [&](std::size_t k, std::string_view word) {
    return tokens[k].kind == Kind::symbol && same_word(word_of(text, tokens[k]), word);
  };
  auto is_call_or_signal = [&](std::size_t k) {
    return tokens[k].instruction_start && (is_word(k, "CALL") || is_word(k, "SIGNAL"));
  };
  const Token& token = tokens[i];
  if (i + 1 < tokens.size() && tokens[i + 1].begin == token.end && text[token.end] == '(') {
    return true;
  }
  if (i + 1 < tokens.size() && tokens[i + 1].begin == token.end && text[token.end] == ':' &&
      token.clause_start) {
    return true;
  }
  if (token.instruction_start) return false;
  if (i >= 1 && is_call_or_signal(i - 1)) {
    return !is_word(i, "ON") && !is_word(i, "OFF") && !is_word(i, "VALUE");
  }
  // CALL ON condition [NAME trap], SIGNAL ON condition [NAME trap]
  if (i >= 2 && is_word(i - 1, "ON") && is_call_or_signal(i - 2)) {
    return !(i + 1 < tokens.size() && is_word(i + 1, "NAME"));
  }
  return i >= 4 && is_word(i - 1, "NAME") && is_word(i - 3, "ON") && is_call_or_signal(i - 4);
}

}  // namespace

std::vector<Label> find_labels(std::string_view text) {
  return labels_of(text);
}

std::optional<Label> find_definition(std::string_view text, int64_t line, std::size_t column) {
  std::vector<Token> tokens;
  tokenize(text, [&](const Token& token) { tokens.push_back(token); });
  const auto under = std::find_if(tokens.begin(), tokens.end(), [&](const Token& token) {
    return token.line == line && token.column <= column &&
           column < token.column + (token.end - token.begin);
  });
  if (under == tokens.end() || under->kind != Kind::symbol) return std::nullopt;
  if (!names_routine(text, tokens, static_cast<std::size_t>(under - tokens.begin()))) {
    return std::nullopt;
  }
  const std::string_view name = word_of(text, *under);
  for (const Label& label : labels_of(text)) {
    if (same_word(label.name, name)) return label;
  }
  return std::nullopt;
}

}  // namespace talpo::lsp
