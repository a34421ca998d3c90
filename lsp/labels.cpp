// Labels and routine names over the checker's lexemes: the check's own
// reading of comments, strings and symbols in the document's dialect.
#include "lsp/labels.h"

#include <talpo/words.h>

#include <algorithm>
#include <cctype>

namespace talpo::lsp {

namespace {

struct Token {
  LexemeKind kind;
  std::string text;
  std::size_t begin;       // byte offset in the text
  std::size_t end;         // one past
  bool clause_start;       // first token of a clause
  bool instruction_start;  // the same, or right after THEN, ELSE or OTHERWISE
};

bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// Keeps the lexemes but the line ends, marking where clauses and
// instructions begin.  A clause ends at ";", at a label's colon, and at a
// line end unless the line's last lexeme is a comma.
class Tokens final : public LexemeVisitor {
 public:
  void visit(const Lexeme& lexeme) override {
    const auto begin = static_cast<std::size_t>(lexeme.position.offset);
    const auto end =
        static_cast<std::size_t>(std::max(lexeme.position.end_offset, lexeme.position.offset));
    if (lexeme.kind == LexemeKind::line_end) {
      if (!continued_) clause_start_ = instruction_start_ = true;
      continued_ = false;
      return;
    }
    const bool label_colon = lexeme.kind == LexemeKind::colon && !tokens.empty() &&
                             tokens.back().kind == LexemeKind::symbol &&
                             tokens.back().clause_start && tokens.back().end == begin;
    tokens.push_back(
        {lexeme.kind, std::string(lexeme.text), begin, end, clause_start_, instruction_start_});
    continued_ = lexeme.kind == LexemeKind::comma;
    clause_start_ = instruction_start_ = lexeme.kind == LexemeKind::semicolon || label_colon;
    if (lexeme.kind == LexemeKind::symbol) {
      const ClauseWord* word = find_clause_word(lexeme.text);
      instruction_start_ = word != nullptr && word->instruction_follows;
    }
  }

  std::vector<Token> tokens;

 private:
  bool clause_start_ = true;
  bool instruction_start_ = true;
  bool continued_ = false;  // the last lexeme was a comma
};

std::vector<Token> tokens_of(std::string_view text, Dialect dialect) {
  Tokens tokens;
  walk_lexemes(text, CheckOptions{dialect}, tokens);
  return std::move(tokens.tokens);
}

// Whether tokens[i], a symbol, is directly followed by a lexeme of `kind`.
bool followed_by(const std::vector<Token>& tokens, std::size_t i, LexemeKind kind) {
  return i + 1 < tokens.size() && tokens[i + 1].kind == kind &&
         tokens[i + 1].begin == tokens[i].end;
}

bool is_label(const std::vector<Token>& tokens, std::size_t i) {
  return tokens[i].kind == LexemeKind::symbol && tokens[i].clause_start &&
         followed_by(tokens, i, LexemeKind::colon);
}

std::vector<Label> labels_of(const std::vector<Token>& tokens) {
  std::vector<Label> labels;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (is_label(tokens, i)) labels.push_back({tokens[i].text, tokens[i].begin, tokens[i].end});
  }
  return labels;
}

// Whether the symbol tokens[i] names a routine or a label.
bool names_routine(const std::vector<Token>& tokens, std::size_t i) {
  auto is_word = [&](std::size_t k, std::string_view word) {
    return tokens[k].kind == LexemeKind::symbol && same_word(tokens[k].text, word);
  };
  auto is_call_or_signal = [&](std::size_t k) {
    return tokens[k].instruction_start && (is_word(k, "CALL") || is_word(k, "SIGNAL"));
  };
  if (followed_by(tokens, i, LexemeKind::left_paren) || is_label(tokens, i)) return true;
  if (tokens[i].instruction_start) return false;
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

std::vector<Label> find_labels(std::string_view text, Dialect dialect) {
  return labels_of(tokens_of(text, dialect));
}

std::optional<Label> find_definition(std::string_view text, Dialect dialect, std::size_t offset) {
  const std::vector<Token> tokens = tokens_of(text, dialect);
  const auto under = std::find_if(tokens.begin(), tokens.end(), [&](const Token& token) {
    return token.begin <= offset && offset < token.end;
  });
  if (under == tokens.end() || under->kind != LexemeKind::symbol) return std::nullopt;
  if (!names_routine(tokens, static_cast<std::size_t>(under - tokens.begin()))) {
    return std::nullopt;
  }
  for (const Label& label : labels_of(tokens)) {
    if (same_word(label.name, under->text)) return label;
  }
  return std::nullopt;
}

}  // namespace talpo::lsp
