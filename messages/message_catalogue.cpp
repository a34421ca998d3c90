// The user message catalogue: every diagnostic the user can see, by number.
#include "messages/message_catalogue.h"

#include "engine/run.h"

namespace talpo {

const CatalogueEntry message_catalogue[message_catalogue_size] = {
    {1, "\nThe name of the REXX program is a required parameter\n",                 nullptr},
    {4, "\nTALPO error: PL syn stack overflow(%d)\n",                               nullptr},
    {5, "\nTALPO error: PL subroutine stack underflow\n",                           nullptr},
    {6, "\nTALPO error: PL subroutine stack overflow\n",                            nullptr},
    {301, "\nToo many arguments\n",                                                 nullptr},
    {303, "\nIncomplete DO\n",                                                      nullptr},
    {304, "\nIncomplete SELECT\n",                                                  nullptr},
    {305, "\nDO control variable name doesn't match END name\n",                    nullptr},
    {306, "\nITERATE/LEAVE name doesn't match DO name\n",                           nullptr},
    {307, "\nTALPO Error: Expression stack overflow\n",                             nullptr},
    {308, "\nTALPO Error: Expression stack underflow\n",                            nullptr},
    {309, "\nTALPO Error: CALL/FUNCTION depth stack overflow\n",                    nullptr},
    {501, "\nUnmatched /*\n",                                                       nullptr},
    {502, "\nInvalid number\n",                                                     nullptr},
    {503, "\nToo many decimal points in number\n",                                  nullptr},
    {504, "\nDecimal point in exponent\n",                                          nullptr},
    {505, "\nLiteral greater than 250 characters\n",                                nullptr},
    {506, "\nInvalid hexadecimal or binary string\n",                               nullptr},
    {3002, "\nFirst line must begin with /*\n",                                     nullptr},
    {3005, "\nFunction or Call statement\nComma or closing parenthesis expected\n", nullptr},
    {3006, "\nInvalid variable\n",                                                  nullptr},
    {3007, "\nUnexpected symbol after address keyword\n",                           nullptr},
    {3008, "\nInteger or parenthesis expected after +, - or =\n",                   nullptr},
    {3009, "\n) expected after DROP name list\n",                                   nullptr},
    {3010, "\nUnmatched \"(\" in expression\n",                                     nullptr},
    {3011, "\nInvalid expression after VALUE keyword\n",                            nullptr},
    {3012, "\nIllegal term in ARG or PULL or PARSE template\n",                     nullptr},
    {3013, "\nInvalid Call; string or symbol expected\n",                           nullptr},
    {3014, "\nInvalid term after CALL keyword\n",                                   nullptr},
    {3015, "\nInvalid keyword after CALL OFF\n",                                    "ERROR, FAILURE, HALT, NOTREADY expected\n"},
    {3016, "\nInvalid keyword after CALL ON\n",                                     "ERROR, FAILURE, HALT, NOTREADY expected\n"},
    {3017, "\nCALL statement; invalid expression after comma\n",                    nullptr},
    {3019, "\nInvalid sub-keyword found after CALL\n",                              nullptr},
    {3020, "\nTrapname expected after CALL ON ... NAME\n",                          nullptr},
    {3021, "\nInvalid data on end of clause\n",                                     nullptr},
    {3022, "\nInvalid DO syntax\n",                                                 nullptr},
    {3023, "\nUnexpected or unmatched END\n",                                       nullptr},
    {3024, "\nTHEN expected\n",                                                     nullptr},
    {3025, "\nSymbol expected\n",                                                   nullptr},
    {3026, "\nWHEN expected\n",                                                     nullptr},
    {3027, "\nIncomplete SELECT\n",                                                 nullptr},
    {3029, "\nInvalid TRACE request\n",                                             nullptr},
    {3030, "\nUnexpected WHEN or OTHERWISE\n",                                      nullptr},
    {3031, "\nInvalid DO; WHILE or UNTIL expected\n",                               nullptr},
    {3032, "\nUnknown or unexpected keyword\n",                                     nullptr},
    {3101, "\nInvalid expression 1\n",                                              nullptr},
    {3102, "\nInvalid expression 2\n",                                              nullptr},
    {3103, "\nInvalid expression 3\n",                                              nullptr},
    {3104, "\nInvalid expression 4\n",                                              nullptr},
    {3105, "\nInvalid expression 5\n",                                              nullptr},
    {3106, "\nInvalid expression 6\n",                                              nullptr},
    {3107, "\nInvalid expression 7\n",                                              nullptr},
    {3108, "\nInvalid expression 8\n",                                              nullptr},
    {3110, "\nInvalid expression 10\n",                                             nullptr},
    {4001, "\nInvalid statement 4001\n",                                            nullptr},
    {4003, "\nInvalid statement 4003\n",                                            nullptr},
    {4004, "\nInvalid statement 4004\n",                                            nullptr},
    {4005, "\nInvalid statement 4005\n",                                            nullptr},
    {4006, "\nInvalid statement 4006\n",                                            nullptr},
    {4007, "\nSymbol expected after NUMERIC\n",                                     nullptr},
    {4008, "\nInvalid statement 4008\n",                                            nullptr},
    {4009, "\nInvalid statement 4009\n",                                            nullptr},
    {4010, "\nInvalid statement 4010\n",                                            nullptr},
    {4011, "\nInvalid statement 4011\n",                                            nullptr},
    {4012, "\nInvalid statement 4012\n",                                            nullptr},
    {4013, "\nInvalid sub-keyword found after PROCEDURE\n",                         nullptr},
    {4014, "\nInvalid statement 4014\n",                                            nullptr},
    {4015, "\nInvalid statement 4015\n",                                            nullptr},
    {4016, "\nInvalid statement 4016\n",                                            nullptr},
    {4017, "\nInvalid statement 4017\n",                                            nullptr},
    {4018, "\nInvalid statement 4018\n",                                            nullptr},
    {4019, "\nString or symbol expected after SIGNAL\n",                            nullptr},
    {4022, "\nInvalid SIGNAL sub_keyword found\n",                                  nullptr},
    {4023, "\nInvalid expression 4023\n",                                           nullptr},
    {4024, "\nInvalid sub-keyword found after SIGNAL\n",                            nullptr},
    {4025, "\nInvalid trapname after SIGNAL ON ... NAME\n",                         nullptr},
    {4026, "\nInvalid statement 4026\n",                                            nullptr},
    {4028, "\nInvalid expression after TRACE\n",                                    nullptr},
    {4101, "\nInvalid expression 4101\n",                                           nullptr},
    {4102, "\nInvalid expression; unexpected end-of-line\n",                        nullptr},
    {4104, "\nInvalid expression after ARG or PULL keyword\n",                      nullptr},
    {4105, "\nInvalid expression 4105\n",                                           nullptr},
    {4106, "\nInvalid expression 4106\n",                                           nullptr},
    {9002, "\nREGET error: Gsynk > 2\n",                                            nullptr},
    {9003, "\nREGET error: SCAN PL-5 called after non-symbol\n",                    nullptr},
    {9004, "\nREGET error: Unexpected stack contents after scan S3\n",              nullptr},
};

static_assert(sizeof message_catalogue / sizeof message_catalogue[0] == 86);

const CatalogueEntry* find_message(int number) {
  for (const CatalogueEntry& entry : message_catalogue) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

void report_message(Run& run, int number) {
  const CatalogueEntry* entry = find_message(number);
  if (entry == nullptr) {
    constexpr const char* kUnknown = "\nTALPO error: Unknown error number %d\n";
    note_report(run.finding, number, false, kUnknown, nullptr, FormatArg{number});
    print_formatted(run.console, kUnknown, FormatArg{number});
  } else {
    const FormatArg arg{run.statement.syntax_stack.top};
    note_report(run.finding, number, false, entry->text, entry->second_text, arg);
    print_formatted(run.console, entry->text, arg);
    if (entry->second_text != nullptr) print_text(run.console, entry->second_text);
  }
  sound_error_tone(run);
}

void report_with_text(Run& run, int number, const char* text) {
  if (number == 31) {
    print_formatted(run.console, "\nUnknown option ignored: %s\n", FormatArg{0, text});
  } else {
    print_formatted(run.console, "\nTALPO error: Unknown message number %d\n", FormatArg{number});
  }
}

void sound_error_tone(Run& run) {
  if (!run.audible_alarm) return;
  run.console.flush();
  run.speaker.tone_on(200);
  run.speaker.wait_ms(300);
  run.speaker.tone_off();
}

}  // namespace talpo
