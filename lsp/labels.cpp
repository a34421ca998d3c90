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

// Splits the text into tokens, skipping blanks and comments (which nest).
// A clause ends at ";", at a label's colon, and at a line end unless the
// line's last token is a comma.
std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  int64_t line = 0;
  std::size_t line_start = 0;
  bool clause_start = true;
  bool instruction_start = true;
  std::size_t at = 0;
  auto new_line = [&](std::size_t newline) {
    ++line;
    line_start = newline + 1;
  };
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\n') {
      if (tokens.empty() || text[tokens.back().begin] != ',' || tokens.back().kind != Kind::other) {
        clause_start = instruction_start = true;
      }
      new_line(at);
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
          if (text[at] == '\n') new_line(at);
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
    tokens.push_back(token);
    at = token.end;
    const std::string_view word = text.substr(token.begin, token.end - token.begin);
    clause_start = instruction_start = false;
    if (token.kind == Kind::other && (c == ';' || (c == ':' && tokens.size() >= 2 &&
                                                   tokens[tokens.size() - 2].kind == Kind::symbol &&
                                                   tokens[tokens.size() - 2].clause_start))) {
      clause_start = instruction_start = true;
    } else if (token.kind == Kind::symbol && (same_word(word, "THEN") || same_word(word, "ELSE") ||
                                              same_word(word, "OTHERWISE"))) {
      instruction_start = true;
    }
  }
  return tokens;
}

std::string_view word_of(std::string_view text, const Token& token) {
  return text.substr(token.begin, token.end - token.begin);
}

std::vector<Label> labels_of(std::string_view text, const std::vector<Token>& tokens) {
  std::vector<Label> labels;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& name = tokens[i];
    const Token& colon = tokens[i + 1];
    if (name.kind == Kind::symbol && name.clause_start && colon.kind == Kind::other &&
        text[colon.begin] == ':' && colon.begin == name.end) {
      labels.push_back({std::string(word_of(text, name)), name.line, name.column,
                        name.column + (name.end - name.begin)});
    }
  }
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
  return labels_of(text, tokenize(text));
}

std::optional<Label> find_definition(std::string_view text, int64_t line, std::size_t column) {
  const std::vector<Token> tokens = tokenize(text);
  const auto under = std::find_if(tokens.begin(), tokens.end(), [&](const Token& token) {
    return token.line == line && token.column <= column &&
           column < token.column + (token.end - token.begin);
  });
  if (under == tokens.end() || under->kind != Kind::symbol) return std::nullopt;
  if (!names_routine(text, tokens, static_cast<std::size_t>(under - tokens.begin()))) {
    return std::nullopt;
  }
  const std::string_view name = word_of(text, *under);
  for (const Label& label : labels_of(text, tokens)) {
    if (same_word(label.name, name)) return label;
  }
  return std::nullopt;
}

}  // namespace talpo::lsp
