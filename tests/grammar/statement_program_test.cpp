// The statement program's rows keep the invariants the statement machine
// relies on, and its actions and messages stand where the grammar puts them.
#include "grammar/statement_program.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "actions/action_routines.h"
#include "check/run.h"
#include "check/statement_machine.h"
#include "core/token_codes.h"
#include "messages/message_catalogue.h"

namespace talpo {
namespace {

constexpr int kRows = statement_program_row_count;

// The action routines the statement program may call, and the rows that
// call each one.
const std::map<int, std::vector<int>> kActionRows = {
    {2003, {14}},
    {2004, {1}},
    {2005, {504}},
    {2006, {109}},
    {2007, {144}},
    {2008, {151}},
    {2009, {94, 97, 152, 154}},
    {2010, {159, 163}},
    {2011, {168, 491}},
    {2012, {176, 189}},
    {2013, {181, 194, 201, 210, 218, 226, 234, 241, 248, 255}},
    {2014, {45}},
    {2015, {198}},
    {2016, {277}},
    {2017, {2}},
    {2018, {292, 419}},
    {2020, {298, 425}},
    {2021, {312}},
    {2022, {415, 441, 456}},
    {2023, {338}},
    {2024, {303, 321}},
    {2025, {347}},
    {2026, {359}},
    {2027, {372, 374}},
    {2028, {384}},
    {2029, {468}},
    {2030, {478, 482}},
    {2031, {41}},
    {2032, {391}},
    {2035, {92}},
    {2036, {100}},
    {2037, {430}},
    {2038, {448}},
};

// Every message row, by message number.
const std::map<int, std::vector<int>> kMessageRows = {
    {3005, {98}},
    {3006, {270}},
    {3007, {113}},
    {3008, {140}},
    {3009, {272}},
    {3010, {91, 116}},
    {3011, {121}},
    {3012, {132}},
    {3013, {142}},
    {3014, {148}},
    {3015, {161}},
    {3016, {165}},
    {3017, {156}},
    {3019, {169}},
    {3020, {173}},
    {3021, {196, 276, 278, 339, 342, 345, 407, 414, 460, 476}},
    {3022, {185, 208, 216, 224, 232, 239, 246, 253, 259}},
    {3023, {285}},
    {3024, {295, 300, 422, 427}},
    {3025, {260, 264, 268}},
    {3026, {417}},
    {3027, {445, 466}},
    {3029, {507}},
    {3030, {434, 435}},
    {3031, {192}},
    {3032, {40}},
    {3101, {46}},
    {3102, {50}},
    {3103, {55}},
    {3104, {65}},
    {3105, {69}},
    {3106, {73}},
    {3107, {77}},
    {3108, {84}},
    {3110, {105}},
    {4001, {6}},
    {4003, {290}},
    {4004, {309}},
    {4005, {331}},
    {4006, {335}},
    {4007, {351}},
    {4008, {356}},
    {4009, {366}},
    {4010, {370}},
    {4011, {382}},
    {4012, {386}},
    {4013, {393}},
    {4014, {398}},
    {4015, {402}},
    {4016, {412}},
    {4017, {438}},
    {4018, {458}},
    {4019, {473}},
    {4022, {480, 484}},
    {4023, {488}},
    {4024, {493}},
    {4025, {496}},
    {4026, {499}},
    {4028, {511}},
    {4101, {13}},
    {4102, {42}},
    {4104, {135}},
    {4105, {296}},
    {4106, {423}},
};

bool is_request(int action) {
  return action == ACTION_REQUEST || action == ACTION_REQUEST_CLAUSE_START ||
         action == ACTION_ASSIGNMENT_TEST;
}

int count_of(const TokenCode* codes, int count, TokenCode wanted) {
  int found = 0;
  for (int i = 0; i < count; ++i) found += codes[i] == wanted;
  return found;
}

TEST(StatementProgram, EveryRowKeepsTheRowInvariants) {
  for (int r = 0; r < kRows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const ProductionRow& row = statement_program[r];
    const Pattern& pattern = row.pattern;
    const Replacement& replacement = row.replacement;

    ASSERT_GE(pattern.count, 1);
    ASSERT_LE(pattern.count, 5);
    ASSERT_GE(replacement.count, -1);
    ASSERT_LE(replacement.count, 3);
    const int pushed = replacement.count > 0 ? replacement.count : 0;

    for (int i = 0; i < pattern.count; ++i) {
      EXPECT_NE(token_name(pattern.codes[i]), nullptr) << "pattern code " << i;
    }
    for (int i = 0; i < pushed; ++i) {
      EXPECT_NE(token_name(replacement.codes[i]), nullptr) << "replacement code " << i;
    }
    for (int i = pattern.count; i < 5; ++i) EXPECT_EQ(pattern.codes[i], 0) << "pattern slot " << i;
    for (int i = pushed; i < 3; ++i) EXPECT_EQ(replacement.codes[i], 0) << "replacement slot " << i;

    const int any = count_of(pattern.codes, pattern.count, TK_ANY);
    const int symbols = count_of(pattern.codes, pattern.count, TK_SYMBOL);
    EXPECT_LE(any, 3);
    EXPECT_LE(symbols, 3);
    EXPECT_LE(count_of(replacement.codes, pushed, TK_ANY), any);
    EXPECT_LE(count_of(replacement.codes, pushed, TK_SYMBOL), symbols);
    EXPECT_EQ(count_of(pattern.codes, pattern.count, TK_DISCARD), 0);
    EXPECT_EQ(count_of(replacement.codes, pushed, TK_DISCARD), 0);

    const int next = row.next;
    if (next >= 0) {
      EXPECT_LT(next, kRows) << "goto";
    } else if (next <= -3) {
      EXPECT_LT(-next, kRows) << "call";
    }

    const int action = row.action;
    if (action >= ACTION_FIRST_MESSAGE) {
      EXPECT_NE(find_message(action), nullptr) << "message " << action;
    } else if (action != 0 && !is_request(action)) {
      EXPECT_TRUE(kActionRows.contains(action)) << "action " << action;
    }
  }
}

TEST(StatementProgram, LastRowCannotFallThrough) {
  const ProductionRow& last = statement_program[kRows - 1];
  EXPECT_EQ(last.pattern.count, 1);
  EXPECT_EQ(last.pattern.codes[0], TK_ANY);
  EXPECT_GE(last.action, ACTION_FIRST_MESSAGE);
  EXPECT_NE(find_message(last.action), nullptr);
}

TEST(StatementProgram, ActionRoutinesAreCalledFromTheirRows) {
  std::map<int, std::vector<int>> found;
  for (int r = 0; r < kRows; ++r) {
    const int action = statement_program[r].action;
    if (action != 0 && action < ACTION_FIRST_MESSAGE && !is_request(action)) {
      found[action].push_back(r);
    }
  }
  EXPECT_EQ(found, kActionRows);
}

TEST(StatementProgram, MessagesStandInTheirRows) {
  std::map<int, std::vector<int>> found;
  for (int r = 0; r < kRows; ++r) {
    const int action = statement_program[r].action;
    if (action >= ACTION_FIRST_MESSAGE) found[action].push_back(r);
  }
  EXPECT_EQ(found, kMessageRows);
}

TEST(StatementProgram, EveryCalledActionHasARoutine) {
  std::set<int> codes;
  for (int r = 0; r < kRows; ++r) {
    const int action = statement_program[r].action;
    if (action != 0 && action < ACTION_FIRST_MESSAGE && !is_request(action)) codes.insert(action);
  }
  for (int code : codes) {
    SCOPED_TRACE(code);
    BufferConsole console;
    RecordingSpeaker speaker;
    talpo::Run run{console, speaker};
    prepare_statement_machine(run);
    run_action(run, static_cast<int16_t>(code));
    EXPECT_EQ(console.text.find("Invalid action routine"), std::string::npos);
  }
}

TEST(StatementProgram, SubroutineEntriesAreTheClauseAndExpressionRows) {
  std::set<int> targets;
  for (int r = 0; r < kRows; ++r) {
    if (statement_program[r].next <= -3) targets.insert(-statement_program[r].next);
  }
  // The clause subroutine, the expression subroutine and its levels.
  EXPECT_EQ(targets, (std::set<int>{7, 41, 47, 51, 56, 66, 70, 74, 78, 85, 101}));
}

}  // namespace
}  // namespace talpo
