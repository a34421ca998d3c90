// The action routines, each driven on a syntax stack prepared by hand.
#include "actions/action_routines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "check/run.h"
#include "check/statement_machine.h"

namespace talpo {
namespace {

// The console is flushed before every tone, so the message is on screen first.
const std::vector<std::string> kErrorTone{"flush", "on 200", "wait 300", "off"};
// Compared with the whole speaker log. The harness console writes its flushes into the same log,
// so an empty log shows that no flush was asked for either, not only that no tone sounded.
const std::vector<std::string> kNoTones{};

// A console that notes each flush in the speaker's log, so that the order of
// output and tones can be checked.
class FlushNotingConsole final : public Console {
 public:
  // Keeps a reference to the log, not a copy, so the owner of the log must outlive the console.
  explicit FlushNotingConsole(std::vector<std::string>& log) : log_(log) {}
  void write(const char* bytes, std::size_t length) override { text.append(bytes, length); }
  void flush() override { log_.push_back("flush"); }
  std::string text;

 private:
  std::vector<std::string>& log_;
};

// One run with a recording console and speaker. The member order matters: the console takes a
// reference to speaker.log and the run is built from both, so each must exist before the next and
// be destroyed after it.
struct Harness {
  RecordingSpeaker speaker;
  FlushNotingConsole console{speaker.log};
  Run run{console, speaker};

  // Leaves the machine running with a bottom entry in slot 0 of the syntax stack. The first push
  // of a test therefore lands in slot 1, which is why the tests below index texts[1] and codes[1]
  // for it.
  Harness() { prepare_statement_machine(run); }

  // Writes the entry by hand, as a delivery would, but sets only its code and text: the place of
  // the slot is left as it was. Nothing here tests for a full stack, so a test must keep its
  // pushes few.
  void push(TokenCode code, const char* text = " ") {
    EntryStack<51>& stack = run.statement.syntax_stack;
    ++stack.top;
    stack.codes[stack.top] = code;
    stack.texts[stack.top] = keep_text(run, text);
  }
  // The parameter is an int so that tests can pass plain literals and table fields; the codes they
  // use, up to 2999, fit the int16_t.
  void act(int code) { run_action(run, static_cast<int16_t>(code)); }
  TokenCode top_code() const { return run.statement.syntax_stack.codes[top()]; }
  // Returns a std::string, so that expectations compare the characters and not the pointers held
  // on the stack.
  std::string top_text() const { return run.statement.syntax_stack.texts[top()]; }
  int16_t top() const { return run.statement.syntax_stack.top; }
  int16_t running() const { return run.statement.running; }
  const std::string& out() const { return console.text; }
  const std::vector<std::string>& tones() const { return speaker.log; }
  ActionState& actions() { return run.actions; }
};

// Routine `action` applied to a symbol with this text: the code it gives.
TokenCode recode(int action, const std::string& text) {
  // A fresh harness for each call: a routine that stopped the machine or left output behind cannot
  // influence the next word tried.
  Harness h;
  h.push(TK_SYMBOL, text.c_str());
  h.act(action);
  // The checks here are EXPECT and not ASSERT because googletest allows its fatal assertions only
  // in functions that return void. A failed check is reported and the code is still returned to
  // the caller.
  EXPECT_EQ(h.top_text(), text) << "the text on the stack stays as written";
  EXPECT_EQ(h.running(), 1);
  EXPECT_EQ(h.out(), "");
  EXPECT_EQ(h.tones(), kNoTones);
  return h.top_code();
}

std::string lower(std::string text) {
  // The cast to unsigned char is needed: std::tolower is undefined for a negative value other than
  // EOF, which a plain char above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Every other letter in lower case: "VaLuE".
std::string mixed(std::string text) {
  // Starts at the second character, so a two-letter word such as "DO" becomes "Do" and a single
  // letter would stay as it is.
  for (std::size_t i = 1; i < text.size(); i += 2) {
    text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  return text;
}

// The routine is part of the case because the same word can get different codes: ERROR is
// SK_CALL_CONDITION from 2010, SK_SIGNAL_CONDITION from 2030 and SK_ERROR from 2042.
struct WordCase {
  int action;
  const char* word;
  TokenCode code;
};

// Every word of every re-coding routine, in the order each list is compared.
const WordCase kWordCases[] = {
    {2005, "VALUE", SK_VALUE},
    {2006, "VALUE", SK_VALUE},
    {2007, "OFF", SK_OFF},
    {2007, "ON", SK_ON},
    {2010, "ERROR", SK_CALL_CONDITION},
    {2010, "FAILURE", SK_CALL_CONDITION},
    {2010, "HALT", SK_CALL_CONDITION},
    {2010, "NOTREADY", SK_CALL_CONDITION},
    {2011, "NAME", SK_NAME},
    {2012, "FOREVER", SK_FOREVER},
    {2012, "WHILE", SK_WHILE},
    {2012, "UNTIL", SK_UNTIL},
    {2020, "THEN", SK_THEN},
    {2021, "ELSE", SK_ELSE},
    {2022, "WHEN", SK_WHEN},
    {2022, "OTHERWISE", SK_OTHERWISE},
    {2022, "END", KW_END},
    {2024, "DO", KW_DO},
    {2024, "IF", KW_IF},
    {2024, "SELECT", KW_SELECT},
    {2025, "DIGITS", SK_DIGITS},
    {2025, "FORM", SK_FORM},
    {2025, "FUZZ", SK_FUZZ},
    {2026, "ENGINEERING", SK_ENGINEERING},
    {2026, "SCIENTIFIC", SK_SCIENTIFIC},
    {2026, "VALUE", SK_VALUE},
    {2027, "UPPER", SK_UPPER},
    {2027, "ARG", SK_ARG},
    {2027, "LINEIN", SK_LINEIN},
    {2027, "PULL", SK_PULL},
    {2027, "SOURCE", SK_SOURCE},
    {2027, "VALUE", SK_VALUE},
    {2027, "VAR", SK_VAR},
    {2027, "VERSION", SK_VERSION},
    {2029, "OFF", SK_OFF},
    {2029, "ON", SK_ON},
    {2029, "VALUE", SK_VALUE},
    {2030, "ERROR", SK_SIGNAL_CONDITION},
    {2030, "FAILURE", SK_SIGNAL_CONDITION},
    {2030, "HALT", SK_SIGNAL_CONDITION},
    {2030, "NOTREADY", SK_SIGNAL_CONDITION},
    {2030, "NOVALUE", SK_SIGNAL_CONDITION},
    {2030, "SYNTAX", SK_SIGNAL_CONDITION},
    {2032, "EXPOSE", SK_EXPOSE},
    {2037, "DO", KW_DO},
    {2037, "IF", KW_IF},
    {2037, "SELECT", KW_SELECT},
    {2037, "WHEN", SK_WHEN},
    {2037, "THEN", SK_THEN},
    {2037, "OTHERWISE", SK_OTHERWISE},
    {2038, "DO", KW_DO},
    {2038, "IF", KW_IF},
    {2038, "SELECT", KW_SELECT},
    {2038, "END", KW_END},
    {2040, "WITH", SK_WITH},
    {2041, "TO", SK_TO},
    {2041, "BY", SK_BY},
    {2041, "FOR", SK_FOR},
    {2041, "WHILE", SK_WHILE},
    {2041, "UNTIL", SK_UNTIL},
    {2042, "INPUT", SK_INPUT},
    {2042, "OUTPUT", SK_OUTPUT},
    {2042, "ERROR", SK_ERROR},
    {2042, "APPEND", SK_APPEND},
    {2042, "REPLACE", SK_REPLACE},
    {2042, "NORMAL", SK_NORMAL},
    {2042, "STREAM", SK_STREAM},
    {2042, "STEM", SK_STEM},
    {2042, "LIFO", SK_LIFO},
    {2042, "FIFO", SK_FIFO},
};

// The routines that leave a text outside their list a plain symbol. 2005 and 2042 are absent
// although they have words in the table: 2005 turns "off" into a trace setting and 2042 turns
// "input." into a stem, so the test for foreign words would not hold for them. Both have tests of
// their own below.
const int kWordListRoutines[] = {2006, 2007, 2010, 2011, 2012, 2020, 2021, 2022, 2024, 2025,
                                 2026, 2027, 2029, 2030, 2032, 2037, 2038, 2040, 2041};

// An exact comparison with the upper-case words of the table. A word may belong to several
// routines: "DO" is found for 2024, 2037 and 2038.
bool in_list(int action, const std::string& upper_word) {
  for (const WordCase& c : kWordCases) {
    if (c.action == action && upper_word == c.word) return true;
  }
  return false;
}

TEST(Recoding, EveryWordOfEveryListInAnyCase) {
  for (const WordCase& c : kWordCases) {
    // The lists must match whatever the case, so each word is tried as "VALUE", "value" and
    // "VaLuE".
    for (const std::string& text : {std::string(c.word), lower(c.word), mixed(c.word)}) {
      SCOPED_TRACE(std::to_string(c.action) + " " + text);
      EXPECT_EQ(recode(c.action, text), c.code);
    }
  }
}

TEST(Recoding, WordsOfOtherListsAndNearWordsStaySymbols) {
  for (int action : kWordListRoutines) {
    // Every word some routine knows, unless this routine knows it too.
    for (const WordCase& other : kWordCases) {
      // Without this skip a shared word would be expected to stay a symbol where it is rightly
      // re-coded, such as VALUE, which stands under 2005 but is also a word of 2006.
      if (in_list(action, other.word)) continue;
      SCOPED_TRACE(std::to_string(action) + " " + other.word);
      EXPECT_EQ(recode(action, other.word), TK_SYMBOL);
    }
    // Prefixes, extensions and embedded blanks of its own words.
    for (const WordCase& own : kWordCases) {
      if (own.action != action) continue;
      const std::string word = own.word;
      // For "ON" these are "O", "ONS", "ON.", "ON ", " ON", "XON" and "ON1". They are expected to
      // stay symbols without asking in_list, so a list that gains a word equal to one of these
      // variants of another of its words would need an exception here.
      for (const std::string& text : {word.substr(0, word.size() - 1), word + "S", word + ".",
                                      word + " ", " " + word, "X" + word, word + "1"}) {
        SCOPED_TRACE(std::to_string(action) + " [" + text + "]");
        EXPECT_EQ(recode(action, text), TK_SYMBOL);
      }
    }
    SCOPED_TRACE(action);
    EXPECT_EQ(recode(action, "x"), TK_SYMBOL);
    // Far longer than any word in the table, so a routine must cope with a text that no list entry
    // could equal in length.
    EXPECT_EQ(recode(action, std::string(250, 'A')), TK_SYMBOL);
  }
}

TEST(Recoding, OnlyTheOtherCaseOfALetterStandsInForIt) {
  // Every byte in place of each letter of a word: neighbours of the letter
  // ranges and bytes above 127 stand for themselves; a fold by masking a
  // bit would turn '{' into '[' and '\xc1' into 'A'.
  const struct {
    int action;
    const char* word;
    TokenCode code;
  } cases[] = {
      {2006, "VALUE", SK_VALUE},
      {2003, "say", KW_SAY},
  };
  for (const auto& c : cases) {
    const std::string word = c.word;
    for (std::size_t at = 0; at < word.size(); ++at) {
      // Starts at 1 because a zero byte would end the text early when recode passes it on as a C
      // string, and a shorter word would be tested instead.
      for (int byte = 1; byte < 256; ++byte) {
        std::string text = word;
        text[at] = static_cast<char>(byte);
        // For the first letter of "VALUE" only 'V' and 'v' pass. The limit of 128 keeps the
        // expectation to ASCII, whatever std::tolower makes of higher bytes in the current locale.
        const bool same_letter =
            std::tolower(byte) == std::tolower(static_cast<unsigned char>(word[at])) && byte < 128;
        SCOPED_TRACE(std::to_string(c.action) + " " + text);
        EXPECT_EQ(recode(c.action, text), same_letter ? c.code : TK_SYMBOL);
      }
    }
  }
}

// 2042 reads what is not one of its words by its text: a constant symbol
// names nothing, a name whose one period ends it names a stem.
TEST(Recoding, ConnectionWordsThenConstantsAndStems) {
  // The order of the tests shows in the overlaps. "1a." and ".a." end in a period but are numbers,
  // since their first character, a digit or a period, decides before the stem test. "input." is no
  // longer the word INPUT and has a single, final period, so it is a stem; "a.b." has two periods
  // and stays a symbol.
  struct Case {
    const char* text;
    TokenCode code;
  } cases[] = {
      {"Input", SK_INPUT}, {"stem", SK_STEM},   {"a.", TK_STEM},    {"Lines.", TK_STEM},
      {"input.", TK_STEM}, {"@a.", TK_STEM},    {"a", TK_SYMBOL},   {"with", TK_SYMBOL},
      {"a.b", TK_SYMBOL},  {"a.b.", TK_SYMBOL}, {"a..", TK_SYMBOL}, {"f.1", TK_SYMBOL},
      {"1a.", TK_NUMBER},  {".a.", TK_NUMBER},  {".", TK_NUMBER},   {"1f", TK_NUMBER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(recode(2042, c.text), c.code);
  }
}

// 2006 would re-code the VALUE in slot 1 if it searched downwards. The unknown word above it must
// hide it, and the stack must keep its depth.
TEST(Recoding, RoutinesLookOnlyAtTheTopEntry) {
  Harness h;
  h.push(TK_SYMBOL, "VALUE");
  h.push(TK_SYMBOL, "other");
  h.act(2006);
  EXPECT_EQ(h.top_code(), TK_SYMBOL);
  EXPECT_EQ(h.run.statement.syntax_stack.codes[1], TK_SYMBOL);
  EXPECT_EQ(h.top(), 2);
}

TEST(TraceSetting, FirstCharacterAfterQuestionMarksDecides) {
  // The whole word VALUE is tried first, in any case. Otherwise leading question marks are skipped
  // and the next character decides, so "L2" is a setting by its L. Marks with nothing after them
  // are a setting too. "?VALUE" is not the word because of its mark, and V is no setting letter,
  // so it stays a symbol; "x?" fails on its x.
  struct Case {
    const char* text;
    TokenCode code;
  } cases[] = {
      {"?RESULTS", SK_TRACE_SETTING},
      {"Results", SK_TRACE_SETTING},
      {"all", SK_TRACE_SETTING},
      {"?", SK_TRACE_SETTING},
      {"??", SK_TRACE_SETTING},
      {"??i", SK_TRACE_SETTING},
      {"Normal", SK_TRACE_SETTING},
      {"off", SK_TRACE_SETTING},
      {"Commands", SK_TRACE_SETTING},
      {"?e", SK_TRACE_SETTING},
      {"Fxyz", SK_TRACE_SETTING},
      {"L2", SK_TRACE_SETTING},
      {"?X", TK_SYMBOL},
      {"Value2", TK_SYMBOL},
      {"?VALUE", TK_SYMBOL},
      {"?!", TK_SYMBOL},
      {"?1", TK_SYMBOL},
      {"x?", TK_SYMBOL},
      {"VALUE", SK_VALUE},
      {"value", SK_VALUE},
      {"Value", SK_VALUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(recode(2005, c.text), c.code);
  }
}

TEST(TraceSetting, SettingLettersAreExactlyNine) {
  const std::string letters = "ACEFILNOR";
  // Each letter is tried in both cases, alone and after a question mark, so the 17 letters outside
  // the list are shown to be refused as well. A lone V is among them: only the full word gives
  // SK_VALUE.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const bool setting = letters.find(letter) != std::string::npos;
    for (char c : {letter, static_cast<char>(letter - 'A' + 'a')}) {
      SCOPED_TRACE(std::string(1, c));
      EXPECT_EQ(recode(2005, std::string(1, c)), setting ? SK_TRACE_SETTING : TK_SYMBOL);
      EXPECT_EQ(recode(2005, "?" + std::string(1, c)), setting ? SK_TRACE_SETTING : TK_SYMBOL);
    }
  }
}

// Has no routine field, unlike WordCase: 2003 alone looks these words up.
struct KeywordCase {
  const char* word;
  TokenCode code;
};

// The codes are the KW_ ones even where a sub-keyword is spelled the same: ELSE is KW_ELSE here
// but SK_ELSE from 2021, and PULL is KW_PULL here but SK_PULL from 2027.
const KeywordCase kKeywords[] = {
    {"ADDRESS", KW_ADDRESS},
    {"ARG", KW_ARG},
    {"CALL", KW_CALL},
    {"DO", KW_DO},
    {"DROP", KW_DROP},
    {"ELSE", KW_ELSE},
    {"END", KW_END},
    {"EXIT", KW_EXIT},
    {"IF", KW_IF},
    {"INTERPRET", KW_INTERPRET},
    {"ITERATE", KW_ITERATE},
    {"LEAVE", KW_LEAVE},
    {"NOP", KW_NOP},
    {"NUMERIC", KW_NUMERIC},
    {"OPTIONS", KW_OPTIONS},
    {"PARSE", KW_PARSE},
    {"PROCEDURE", KW_PROCEDURE},
    {"PULL", KW_PULL},
    {"PUSH", KW_PUSH},
    {"QUEUE", KW_QUEUE},
    {"RETURN", KW_RETURN},
    {"SAY", KW_SAY},
    {"SELECT", KW_SELECT},
    {"SIGNAL", KW_SIGNAL},
    {"TRACE", KW_TRACE},
};

TEST(KeywordLookup, EveryKeywordInAnyCase) {
  for (const KeywordCase& c : kKeywords) {
    for (const std::string& text : {std::string(c.word), lower(c.word), mixed(c.word)}) {
      SCOPED_TRACE(text);
      EXPECT_EQ(recode(2003, text), c.code);
    }
  }
  // Adds "dO", a spelling that the loop above does not make: mixed leaves the first letter alone
  // and gives "Do".
  for (const char* text : {"DO", "Do", "do", "dO"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(recode(2003, text), KW_DO);
  }
}

TEST(KeywordLookup, PrefixesAndLongerTextsStaySymbols) {
  // Besides near misses, the list holds VALUE, WHEN and THEN, which other routines re-code but
  // which are no keywords to 2003.
  for (const char* text :
       {"D", "DOX", "do.", "do1", "d o", " do", "sa", "sayx", "addres", "addresses", "interpreter",
        "procedures", "ELSEIF", "x", "", "VALUE", "WHEN", "THEN"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(recode(2003, text), TK_SYMBOL);
  }
}

// The expression context stack, as the routines leave it.
std::vector<ExpressionContext> contexts(Harness& h) {
  // Copies the open contexts from the bottom up, the top one included. With the top at -1 both
  // ends of the range are equal and the result is empty.
  const ActionState& a = h.actions();
  return {a.expression_stack, a.expression_stack + a.expression_stack_top + 1};
}

// The pushing routine stores the kind and sets context_pending. The first 2031 only clears that
// flag, so the expression runs under the stored kind; a 2031 with the flag clear pushes
// EXPR_PLAIN. 2014 removes one context each time, so two calls bring the top from 1 back to -1.
TEST(ExpressionContexts, PushedContextIsTakenOverByTheExpression) {
  struct Case {
    int push;
    ExpressionContext kind;
  } cases[] = {{2013, EXPR_LOOP}, {2018, EXPR_CONDITION}, {2028, EXPR_PARSE_VALUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.push);
    Harness h;
    h.act(c.push);
    EXPECT_EQ(contexts(h), std::vector<ExpressionContext>{c.kind});
    EXPECT_EQ(h.actions().context_pending, 1);
    h.act(2031);  // the expression that the context was pushed for
    EXPECT_EQ(contexts(h), std::vector<ExpressionContext>{c.kind});
    EXPECT_EQ(h.actions().context_pending, 0);
    h.act(2031);  // a nested expression opens a plain context
    EXPECT_EQ(contexts(h), (std::vector<ExpressionContext>{c.kind, EXPR_PLAIN}));
    h.act(2014);
    h.act(2014);
    EXPECT_EQ(h.actions().expression_stack_top, -1);
    EXPECT_EQ(h.running(), 1);
    EXPECT_EQ(h.out(), "");
  }
}

TEST(ExpressionContexts, TwentyOpenExpressionsAndNoMore) {
  for (int push : {2013, 2018, 2028, 2031}) {
    SCOPED_TRACE(push);
    Harness h;
    // Nineteen plain contexts bring the top from -1 to 18. The push under test then fills the last
    // slot, 19, and its repetition must be refused with the top unchanged.
    for (int i = 0; i < 19; ++i) h.act(2031);
    ASSERT_EQ(h.actions().expression_stack_top, 18);
    h.act(push);
    EXPECT_EQ(h.actions().expression_stack_top, 19);
    EXPECT_EQ(h.running(), 1);
    h.act(push);
    EXPECT_EQ(h.out(), "\nTALPO Error: Expression stack overflow\n");
    EXPECT_EQ(h.tones(), kErrorTone);
    EXPECT_EQ(h.running(), 0);
    EXPECT_EQ(h.actions().expression_stack_top, 19);
  }
}

TEST(ExpressionContexts, StartAtTheLimitFailsEvenWithAContextPending) {
  Harness h;
  // Sets up by hand a full stack with a context still to be taken over. Taking it over would need
  // no new slot, yet 2031 tests the limit first, so it stops and leaves the flag set.
  h.actions().expression_stack_top = 19;
  h.actions().context_pending = 1;
  h.act(2031);
  EXPECT_EQ(h.out(), "\nTALPO Error: Expression stack overflow\n");
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.actions().context_pending, 1);
  EXPECT_EQ(h.actions().expression_stack_top, 19);
}

TEST(ExpressionContexts, EndOnAnEmptyStackUnderflows) {
  Harness h;
  h.act(2014);
  EXPECT_EQ(h.out(), "\nTALPO Error: Expression stack underflow\n");
  EXPECT_EQ(h.tones(), kErrorTone);
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.actions().expression_stack_top, -1);
}

// 2008 starts the count for a CALL. Nineteen commas separate twenty arguments, which is the limit;
// the next comma would begin one more.
TEST(Arguments, NineteenCommasPassAndTheTwentiethStops) {
  Harness h;
  h.act(2008);
  for (int i = 0; i < 19; ++i) h.act(2009);
  EXPECT_EQ(h.running(), 1);
  EXPECT_EQ(h.actions().argument_counts[0], 19);
  h.act(2009);
  EXPECT_EQ(h.out(), "\nToo many arguments\n");
  EXPECT_EQ(h.tones(), kErrorTone);
  EXPECT_EQ(h.running(), 0);
}

// Each open function counts at its own level. The CALL reaches 10 at level 0, f and g each reach
// 19 at levels 1 and 2, and the two 2036 calls return to level 0 with its 10 intact. Nine more
// commas make 19, so only the one after them fails.
TEST(Arguments, FunctionCommasDoNotCountForTheCall) {
  Harness h;
  h.act(2008);
  for (int i = 0; i < 10; ++i) h.act(2009);
  h.act(2035);  // f( in a CALL argument
  for (int i = 0; i < 19; ++i) h.act(2009);
  h.act(2035);  // g( inside f's arguments
  for (int i = 0; i < 19; ++i) h.act(2009);
  h.act(2036);
  h.act(2036);
  EXPECT_EQ(h.actions().call_depth, 0);
  for (int i = 0; i < 9; ++i) h.act(2009);
  EXPECT_EQ(h.running(), 1);
  EXPECT_EQ(h.out(), "");
  h.act(2009);  // the CALL's 20th comma
  EXPECT_EQ(h.out(), "\nToo many arguments\n");
  EXPECT_EQ(h.running(), 0);
}

// 2035 must clear the counter of the level it enters. If the second call took over the 19 left by
// the first, its first comma would already stop the machine.
TEST(Arguments, EachFunctionCallStartsItsOwnCount) {
  Harness h;
  h.act(2035);
  for (int i = 0; i < 19; ++i) h.act(2009);
  h.act(2036);
  h.act(2035);  // a second call at the same level counts afresh
  for (int i = 0; i < 19; ++i) h.act(2009);
  EXPECT_EQ(h.running(), 1);
  h.act(2009);
  EXPECT_EQ(h.out(), "\nToo many arguments\n");
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.actions().call_depth, 1);
}

TEST(Arguments, CallResetsLevelZeroAndTheDepth) {
  Harness h;
  // Leaves 15 commas at level 0 and two calls open, as an abandoned clause might. If 2008 did not
  // clear the counter, the fifth comma after it would be the twentieth and fail.
  for (int i = 0; i < 15; ++i) h.act(2009);
  h.act(2035);
  h.act(2035);
  h.act(2008);
  EXPECT_EQ(h.actions().call_depth, 0);
  EXPECT_EQ(h.actions().argument_counts[0], 0);
  for (int i = 0; i < 19; ++i) h.act(2009);
  EXPECT_EQ(h.running(), 1);
}

TEST(Arguments, TwentyNineNestedCallsAndNoMore) {
  Harness h;
  for (int i = 0; i < 29; ++i) h.act(2035);
  EXPECT_EQ(h.actions().call_depth, 29);
  EXPECT_EQ(h.running(), 1);
  // A marker in the last counter. Entering a call clears a counter, so the 7 still being there
  // shows that the refused call was stopped before it touched the counters or the depth.
  h.actions().argument_counts[29] = 7;
  h.act(2035);
  EXPECT_EQ(h.out(), "\nTALPO Error: CALL/FUNCTION depth stack overflow\n");
  EXPECT_EQ(h.tones(), kErrorTone);
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.actions().call_depth, 29);
  EXPECT_EQ(h.actions().argument_counts[29], 7);
}

TEST(Arguments, LeavingWithoutACallKeepsDepthZero) {
  // Not reachable from the statement program, which pairs 2036 with 2035;
  // the depth must still never index below the counters.
  Harness h;
  h.act(2036);
  EXPECT_EQ(h.actions().call_depth, 0);
  h.act(2009);
  EXPECT_EQ(h.actions().argument_counts[0], 1);
  EXPECT_EQ(h.running(), 1);
}

// 2015 copies the text of the entry below the top, the name, into the entry below that, the DO.
// Only that text changes: the codes, the other texts and the depth stay.
TEST(DoNames, ControlVariableNameGoesIntoTheDoEntry) {
  Harness h;
  h.push(NT_DO);
  h.push(TK_SYMBOL, "Count");
  h.push(TK_ASSIGN, "=");
  h.act(2015);
  const EntryStack<51>& stack = h.run.statement.syntax_stack;
  EXPECT_STREQ(stack.texts[1], "Count");
  EXPECT_EQ(stack.codes[1], NT_DO);
  EXPECT_STREQ(stack.texts[2], "Count");
  EXPECT_STREQ(stack.texts[3], "=");
  EXPECT_EQ(h.top(), 3);
  EXPECT_EQ(h.running(), 1);
  EXPECT_EQ(h.out(), "");
}

TEST(DoNames, EndNameMustEqualTheControlVariableInAnyCase) {
  // The DO entry lies two below the top, under the name and the line end. Its text " " stands for
  // a DO without a control variable, which no END name matches. "abc" and "abcd" are tried both
  // ways round, so that a comparison ending with the shorter text is caught. "\xe4" and "\xc4"
  // differ by the same bit as the two cases of a letter but must not be equal.
  struct Case {
    const char* do_text;
    const char* end_name;
    bool passes;
  } cases[] = {
      {"I", "I", true},
      {"Count", "Count", true},
      {"I", "i", true},
      {"i", "I", true},
      {" ", "x", false},
      {"abc", "abcd", false},
      {"abcd", "abc", false},
      {"x.y", "x.y", true},
      {"cOUNT", "Count", true},
      {"a_b!", "A_B!", true},
      {"a_b", "a-b", false},
      // Only ASCII letters fold: "@" and "`" are one below "A" and "a".
      {"@", "`", false},
      {"[", "{", false},
      {"\xe4", "\xc4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.do_text) + " / " + c.end_name);
    Harness h;
    h.push(NT_DO, c.do_text);
    h.push(TK_SYMBOL, c.end_name);
    h.push(TK_EOL, "\n");
    h.act(2016);
    EXPECT_EQ(h.running(), c.passes ? 1 : 0);
    EXPECT_EQ(h.out(), c.passes ? "" : "\nDO control variable name doesn't match END name\n");
    EXPECT_EQ(h.tones(), c.passes ? kNoTones : kErrorTone);
  }
}

// Links the two routines: the name that 2015 stored in slot 1 is the one 2016 reads after the
// entries above it are gone.
TEST(DoNames, StoredNameIsComparedByEnd) {
  Harness h;
  h.push(NT_DO);
  h.push(TK_SYMBOL, "I");
  h.push(TK_ASSIGN, "=");
  h.act(2015);
  h.run.statement.syntax_stack.top = 1;  // the header rows remove both entries
  h.push(TK_SYMBOL, "j");
  h.push(TK_EOL, "\n");
  h.act(2016);
  EXPECT_EQ(h.out(), "\nDO control variable name doesn't match END name\n");
}

TEST(DoNames, ShortStacksAreGuarded) {
  // The rows that call 2015 and 2016 match three entries; called on their
  // own with fewer, 2015 stores nothing and 2016 finds no DO to match.
  Harness store;
  store.push(TK_ASSIGN, "=");
  store.act(2015);
  EXPECT_EQ(store.running(), 1);
  EXPECT_EQ(store.out(), "");

  Harness end;
  end.push(TK_EOL, "\n");
  end.act(2016);
  EXPECT_EQ(end.out(), "\nDO control variable name doesn't match END name\n");
  EXPECT_EQ(end.running(), 0);
}

// 2023 looks through the entries below the name and accepts a match with any NT_DO, not just the
// nearest, since ITERATE and LEAVE may name an outer loop. An entry of another code does not count
// even if its text is equal, as the last case shows.
TEST(LoopNames, AnyOpenDoOfThatNameSatisfiesIterateAndLeave) {
  struct Entry {
    TokenCode code;
    const char* text;
  };
  struct Case {
    const char* label;
    std::vector<Entry> below;  // above TK_BOTTOM, below the name
    const char* name;
    bool passes;
  } cases[] = {
      {"innermost", {{NT_DO, "x"}}, "x", true},
      {"outer", {{NT_DO, "x"}, {NT_DO, "y"}, {NT_IF, " "}}, "x", true},
      {"middle", {{NT_DO, "a"}, {NT_DO, "x"}, {NT_DO, "b"}}, "x", true},
      {"case differs", {{NT_DO, "x"}, {NT_IF, " "}}, "X", true},
      {"outer, case differs", {{NT_DO, "Idx"}, {NT_DO, "y"}}, "iDX", true},
      {"not a letter", {{NT_DO, "["}}, "{", false},
      {"no control variable", {{NT_DO, " "}}, "z", false},
      {"no DO", {{NT_SELECT, " "}, {SK_WHEN, " "}}, "x", false},
      {"nothing open", {}, "x", false},
      {"same text, not a DO", {{TK_SYMBOL, "x"}, {NT_DO, "y"}}, "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    for (const Entry& e : c.below) h.push(e.code, e.text);
    h.push(TK_SYMBOL, c.name);
    h.act(2023);
    EXPECT_EQ(h.running(), c.passes ? 1 : 0);
    EXPECT_EQ(h.out(), c.passes ? "" : "\nITERATE/LEAVE name doesn't match DO name\n");
    EXPECT_EQ(h.tones(), c.passes ? kNoTones : kErrorTone);
  }
}

// A normal end also stops the machine, so running is 0 here without any message. There is one
// flush, before the first tone, and one "off" after the last.
TEST(EndOfFile, CompleteProgramSoundsTheRisingTonesAfterAFlush) {
  Harness h;
  h.push(TK_EOF);
  h.act(2004);
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.out(), "");
  EXPECT_EQ(h.tones(), (std::vector<std::string>{"flush", "on 800", "wait 100", "on 1000",
                                                 "wait 100", "on 1200", "wait 100", "off"}));
}

TEST(EndOfFile, CompleteProgramIsSilentWithTheAlarmOff) {
  Harness h;
  // The log must stay empty, so with the alarm off even the flush that goes before the tones is
  // left out.
  h.run.audible_alarm = 0;
  h.push(TK_EOF);
  h.act(2004);
  EXPECT_EQ(h.running(), 0);
  EXPECT_EQ(h.out(), "");
  EXPECT_EQ(h.tones(), kNoTones);
}

TEST(EndOfFile, OpenBlockIsReportedByTheEntryBelowEof) {
  // The last three cases expect the numeric token code in the message, so renumbering NT_IF,
  // SK_ELSE or TK_SYMBOL means changing these texts as well.
  struct Case {
    TokenCode open;
    const char* text;
  } cases[] = {
      {NT_DO, "\nIncomplete DO\n"},
      {NT_SELECT, "\nIncomplete SELECT\n"},
      {SK_WHEN, "\nIncomplete SELECT\n"},
      {SK_OTHERWISE, "\nIncomplete SELECT\n"},
      {NT_IF, "\nTALPO error: Unknown token left on stack: 1074\n"},
      {SK_ELSE, "\nTALPO error: Unknown token left on stack: 1082\n"},
      {TK_SYMBOL, "\nTALPO error: Unknown token left on stack: 1061\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    Harness h;
    h.push(NT_DO, "outer");  // only the entry right below TK_EOF counts
    h.push(c.open);
    h.push(TK_EOF);
    h.act(2017);
    EXPECT_EQ(h.out(), c.text);
    EXPECT_EQ(h.tones(), kErrorTone);
    EXPECT_EQ(h.running(), 0);
  }
}

TEST(Dispatch, CodesWithoutARoutineAreInternalErrors) {
  // Covers the gaps between the codes in use as well as codes outside them. The symbol VALUE is
  // one that 2005 and 2006 would re-code, so a code that strayed into either routine would also
  // show in the top entry.
  for (int code : {0, 2000, 2001, 2002, 2019, 2033, 2034, 2039, 2101, 2999}) {
    SCOPED_TRACE(code);
    Harness h;
    h.push(TK_SYMBOL, "VALUE");
    h.act(code);
    EXPECT_EQ(h.out(), "\nTALPO error: Invalid action routine " + std::to_string(code) + "\n");
    EXPECT_EQ(h.tones(), kErrorTone);
    EXPECT_EQ(h.running(), 0);
    EXPECT_EQ(h.top_code(), TK_SYMBOL);
  }
}

}  // namespace
}  // namespace talpo
