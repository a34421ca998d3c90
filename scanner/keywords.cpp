// Keyword and sub-keyword recognition.
#include "scanner/keywords.h"

#include "core/text_folding.h"
#include "scanner/scan_run.h"

namespace talpo {

namespace {

// The one table of clause words, as the front-ends see it and with the
// codes the scanner gives.
struct ClauseWordRow {
  ClauseWord shown;
  TokenCode code;
};

constexpr ClauseWordRow kClauseWordRows[] = {
#define CLAUSE_WORD(word, code, role, instruction_follows) \
  {{word, WordRole::role, instruction_follows}, code},
#include "scanner/clause_words.def"
#undef CLAUSE_WORD
};

constexpr auto make_clause_words() {
  std::array<ClauseWord, std::size(kClauseWordRows)> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = kClauseWordRows[i].shown;
  return words;
}

constexpr auto kClauseWords = make_clause_words();

// Their keys, in the same order, made once.
constexpr auto make_clause_word_keys() {
  std::array<FoldedKey, std::size(kClauseWordRows)> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = folded_key(kClauseWords[i].word.data());
  return keys;
}

constexpr auto kClauseWordKeys = make_clause_word_keys();

constexpr std::size_t count_of(WordRole role) {
  std::size_t count = 0;
  for (const ClauseWordRow& row : kClauseWordRows) count += row.shown.role == role ? 1 : 0;
  return count;
}

constexpr KeywordRow keyword_row(const ClauseWordRow& row) {
  KeywordRow keyword{row.code, {}};
  for (std::size_t at = 0; at < row.shown.word.size(); ++at) keyword.name[at] = row.shown.word[at];
  return keyword;
}

static_assert(count_of(WordRole::instruction) == toknam_count);

constexpr std::array<KeywordRow, toknam_count> make_toknam() {
  std::array<KeywordRow, toknam_count> rows{};
  std::size_t next = 0;
  for (const ClauseWordRow& row : kClauseWordRows) {
    if (row.shown.role == WordRole::instruction) rows[next++] = keyword_row(row);
  }
  return rows;
}

// THEN, WHEN and OTHERWISE with their codes.
struct BranchWord {
  FoldedKey key;
  TokenCode code = TK_SYMBOL;
};

constexpr auto make_branch_words() {
  std::array<BranchWord, count_of(WordRole::branch)> words{};
  std::size_t next = 0;
  for (const ClauseWordRow& row : kClauseWordRows) {
    if (row.shown.role == WordRole::branch) {
      words[next++] = {folded_key(row.shown.word.data()), row.code};
    }
  }
  return words;
}

constexpr auto kBranchWords = make_branch_words();

}  // namespace

constexpr std::array<KeywordRow, toknam_count> toknam = make_toknam();

namespace {

// The sub-keywords of each expression context, upper case.
constexpr WordCode kLoopWords[] = {
    {"TO", SK_TO}, {"FOR", SK_FOR}, {"BY", SK_BY}, {"WHILE", SK_WHILE}, {"UNTIL", SK_UNTIL}};
constexpr WordCode kConditionWords[] = {{"THEN", SK_THEN}};
constexpr WordCode kParseValueWords[] = {{"WITH", SK_WITH}};
static_assert(words_keyed_apart(kLoopWords) && words_keyed_apart(kConditionWords) &&
              words_keyed_apart(kParseValueWords));

TokenCode code_of(std::span<const WordCode> words, const char* text, TokenCode code) {
  const WordCode* word = find_word(words, folded_key(text));
  return word != nullptr ? word->code : code;
}

// A perfect hash of toknam, derived from it at compile time: the key's
// first eight characters times a multiplier, top bits, give a slot that
// holds at most one row.  The one comparison of the whole key with that
// slot's row then settles the lookup; empty slots hold kNoWordKey and
// TK_SYMBOL, which is also the result for the empty and the too long texts.
constexpr int kKeywordSlotBits = 6;
constexpr int kKeywordSlots = 1 << kKeywordSlotBits;

constexpr int keyword_slot(const FoldedKey& key, uint64_t multiplier) {
  return static_cast<int>((key.front * multiplier) >> (64 - kKeywordSlotBits));
}

struct KeywordSlot {
  FoldedKey key = kNoWordKey;
  TokenCode code = TK_SYMBOL;
};

struct KeywordHash {
  uint64_t multiplier = 0;  // 0 when no multiplier tried separates the rows
  KeywordSlot slots[kKeywordSlots];
};

// The rows placed with `multiplier`, or multiplier 0 when two share a slot.
constexpr KeywordHash place_keywords(uint64_t multiplier) {
  KeywordHash hash{};
  for (const KeywordRow& row : toknam) {
    const FoldedKey key = folded_key(row.name);
    KeywordSlot& slot = hash.slots[keyword_slot(key, multiplier)];
    if (slot.key != kNoWordKey || key == kNoWordKey) return {};
    slot = {key, row.code};
  }
  hash.multiplier = multiplier;
  return hash;
}

// The first odd multiplier of a fixed sequence that separates the rows.
constexpr KeywordHash make_keyword_hash() {
  uint64_t multiplier = 0x9E3779B97F4A7C15u;
  for (int tries = 0; tries < 10000; ++tries) {
    const KeywordHash hash = place_keywords(multiplier);
    if (hash.multiplier != 0) return hash;
    multiplier = (multiplier * 6364136223846793005u + 1442695040888963407u) | 1u;
  }
  return {};
}

constexpr KeywordHash kKeywordHash = make_keyword_hash();
static_assert(kKeywordHash.multiplier != 0, "no multiplier separates the keywords");

// Every row is found at its slot.
constexpr bool every_keyword_found() {
  for (const KeywordRow& row : toknam) {
    const FoldedKey key = folded_key(row.name);
    if (kKeywordHash.slots[keyword_slot(key, kKeywordHash.multiplier)].code != row.code)
      return false;
  }
  return true;
}
static_assert(every_keyword_found());

}  // namespace

TokenCode keyword_code(const FoldedKey& key) {
  const KeywordSlot& slot = kKeywordHash.slots[keyword_slot(key, kKeywordHash.multiplier)];
  return slot.key == key ? slot.code : TK_SYMBOL;
}

TokenCode lookup_keyword(const char* text) {
  return keyword_code(folded_key(text));
}

TokenCode clause_word_code(const char* text) {
  const FoldedKey key = folded_key(text);
  const TokenCode keyword = keyword_code(key);
  if (keyword != TK_SYMBOL) return keyword;
  for (const BranchWord& branch : kBranchWords) {
    if (branch.key == key) return branch.code;
  }
  return TK_SYMBOL;
}

std::span<const ClauseWord> clause_words() {
  return kClauseWords;
}

const ClauseWord* find_clause_word(std::string_view text) {
  char word[kKeyLength + 1] = {};  // a NUL-terminated copy, as the key reads it
  if (text.size() >= sizeof word || text.find('\0') != std::string_view::npos) return nullptr;
  for (std::size_t at = 0; at < text.size(); ++at) word[at] = text[at];
  const FoldedKey key = folded_key(word);
  for (std::size_t i = 0; i < kClauseWordKeys.size(); ++i) {
    if (kClauseWordKeys[i] == key) return &kClauseWords[i];
  }
  return nullptr;
}

bool is_keyword(ScanRun& run, const char* text) {
  const FoldedKey key = folded_key(text);
  if (keyword_code(key) != TK_SYMBOL) return true;
  const DialectTables& dialect = *run.dialect;
  return has_key({dialect.clause_words, static_cast<std::size_t>(dialect.clause_word_count)}, key);
}

TokenCode convert_subkeyword(ScanRun& run, TokenCode code, const char* text) {
  const ActionState& actions = run.actions;
  if (actions.expression_stack_top < 0) return code;
  switch (actions.expression_stack[actions.expression_stack_top]) {
    case EXPR_LOOP:
      return code_of(kLoopWords, text, code);
    case EXPR_CONDITION:
      return code_of(kConditionWords, text, code);
    case EXPR_PARSE_VALUE:
      return code_of(kParseValueWords, text, code);
    case EXPR_PLAIN:
    default:
      return code;
  }
}

}  // namespace talpo
