// The statement program: the REXX grammar as the statement machine runs it.
// One row per line: pattern (count, codes from the deepest entry to the top),
// replacement (count: -1 keep, 0 delete, else the codes pushed), action, next
// (-1 fall through, -2 return, N goto, -N call).  Actions, named in
// engine/action_codes.def: ACTION_ a step of the machine (a token request,
// the assignment test), AR_ an action routine; 0 none; a number of 3000 and
// above is the message the row reports.
#pragma once

#include "grammar/statement_program.h"
#include "core/action_codes.h"

namespace talpo {

// clang-format off
inline constexpr ProductionRow statement_program_rows[statement_program_row_count] = {
    // pattern                                 replacement                        action                       next
    // Clause loop (rows 0 to 6)
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST_CLAUSE_START,   -1},  //   0
    {{2, {TK_BOTTOM, TK_EOF}},               {-1, {}},                          AR_PROGRAM_COMPLETE,           -1},  //   1 program complete
    {{2, {TK_ANY, TK_EOF}},                  {-1, {}},                          AR_OPEN_BLOCK_AT_END,          -1},  //   2 end of file in open block
    {{1, {TK_ANY}},                          {-1, {}},                          0,                             -7},  //   3
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           0,                              0},  //   4
    {{1, {NT_DONE}},                         {0, {}},                           0,                              1},  //   5
    {{1, {TK_ANY}},                          {-1, {}},                          4001,                          -1},  //   6 message

    // Clause subroutine (rows 7 to 15)
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  //   7
    {{1, {TK_LABEL}},                        {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  //   8
    {{1, {TK_ASSIGN}},                       {0, {}},                           ACTION_REQUEST,                11},  //   9
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,                             14},  //  10
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  //  11
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  //  12
    {{1, {TK_ANY}},                          {-1, {}},                          4101,                          -1},  //  13 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_KEYWORD,                    -1},  //  14 keyword lookup
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,                             11},  //  15

    // Keyword dispatch (rows 16 to 40)
    {{1, {KW_ADDRESS}},                      {0, {}},                           ACTION_REQUEST,               106},  //  16
    {{1, {KW_ARG}},                          {0, {}},                           ACTION_REQUEST,               122},  //  17
    {{1, {KW_CALL}},                         {0, {}},                           ACTION_REQUEST,               141},  //  18
    {{1, {KW_DO}},                           {1, {NT_DO}},                      ACTION_REQUEST,               174},  //  19
    {{1, {KW_DROP}},                         {0, {}},                           ACTION_REQUEST,               260},  //  20
    {{1, {KW_END}},                          {0, {}},                           ACTION_REQUEST,               273},  //  21
    {{1, {KW_EXIT}},                         {0, {}},                           ACTION_REQUEST,               286},  //  22
    {{1, {KW_IF}},                           {1, {NT_IF}},                      ACTION_REQUEST,               291},  //  23
    {{1, {KW_INTERPRET}},                    {0, {}},                           ACTION_REQUEST,               332},  //  24
    {{1, {KW_ITERATE}},                      {0, {}},                           ACTION_REQUEST,               336},  //  25
    {{1, {KW_LEAVE}},                        {0, {}},                           ACTION_REQUEST,               336},  //  26
    {{1, {KW_NOP}},                          {0, {}},                           ACTION_REQUEST,               343},  //  27
    {{1, {KW_NUMERIC}},                      {0, {}},                           ACTION_REQUEST,               346},  //  28
    {{1, {KW_OPTIONS}},                      {0, {}},                           ACTION_REQUEST,               367},  //  29
    {{1, {KW_PARSE}},                        {0, {}},                           ACTION_REQUEST,               371},  //  30
    {{1, {KW_PROCEDURE}},                    {0, {}},                           ACTION_REQUEST,               389},  //  31
    {{1, {KW_PULL}},                         {0, {}},                           ACTION_REQUEST,               122},  //  32
    {{1, {KW_PUSH}},                         {0, {}},                           ACTION_REQUEST,               395},  //  33
    {{1, {KW_QUEUE}},                        {0, {}},                           ACTION_REQUEST,               399},  //  34
    {{1, {KW_RETURN}},                       {0, {}},                           ACTION_REQUEST,               403},  //  35
    {{1, {KW_SAY}},                          {0, {}},                           ACTION_REQUEST,               408},  //  36
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  ACTION_REQUEST,               413},  //  37
    {{1, {KW_SIGNAL}},                       {0, {}},                           ACTION_REQUEST,               467},  //  38
    {{1, {KW_TRACE}},                        {0, {}},                           ACTION_REQUEST,               500},  //  39
    {{1, {TK_ANY}},                          {-1, {}},                          3032,                          -1},  //  40 message

    // Expression subroutine: or, and, comparison levels (rows 41 to 55)
    {{1, {TK_ANY}},                          {-1, {}},                          AR_START_EXPRESSION,           -1},  //  41 start of expression
    {{1, {TK_EOL}},                          {-1, {}},                          4102,                          -1},  //  42 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -47},  //  43
    {{2, {NT_OR, TK_OR}},                    {0, {}},                           ACTION_REQUEST,                42},  //  44
    {{2, {NT_OR, TK_ANY}},                   {2, {NT_EXPR, TK_ANY}},            AR_END_EXPRESSION,             -2},  //  45 end of expression
    {{1, {TK_ANY}},                          {-1, {}},                          3101,                          -1},  //  46 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -51},  //  47
    {{2, {NT_AND, TK_AND}},                  {0, {}},                           ACTION_REQUEST,                47},  //  48
    {{2, {NT_AND, TK_ANY}},                  {2, {NT_OR, TK_ANY}},              0,                             -2},  //  49
    {{1, {TK_ANY}},                          {-1, {}},                          3102,                          -1},  //  50 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -56},  //  51
    {{2, {NT_COMPARE, TK_COMPARE}},          {0, {}},                           ACTION_REQUEST,                51},  //  52
    {{2, {NT_COMPARE, TK_EQUAL}},            {0, {}},                           ACTION_REQUEST,                51},  //  53
    {{2, {NT_COMPARE, TK_ANY}},              {2, {NT_AND, TK_ANY}},             0,                             -2},  //  54
    {{1, {TK_ANY}},                          {-1, {}},                          3103,                          -1},  //  55 message

    // Expression subroutine: concatenation, additive, multiplicative, power levels (rows 56 to 77)
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -66},  //  56
    {{2, {NT_CONCAT, TK_CONCAT}},            {0, {}},                           ACTION_REQUEST,                56},  //  57
    {{2, {NT_CONCAT, TK_BLANK}},             {0, {}},                           ACTION_REQUEST,                56},  //  58
    {{2, {NT_CONCAT, TK_SYMBOL}},            {1, {TK_SYMBOL}},                  0,                             56},  //  59
    {{2, {NT_CONCAT, TK_STRING}},            {1, {TK_STRING}},                  0,                             56},  //  60
    {{2, {NT_CONCAT, TK_NUMBER}},            {1, {TK_NUMBER}},                  0,                             56},  //  61
    {{2, {NT_CONCAT, TK_INTEGER}},           {1, {TK_NUMBER}},                  0,                             56},  //  62
    {{2, {NT_CONCAT, TK_FUNCTION}},          {1, {TK_FUNCTION}},                0,                             56},  //  63
    {{2, {NT_CONCAT, TK_ANY}},               {2, {NT_COMPARE, TK_ANY}},         0,                             -2},  //  64
    {{1, {TK_ANY}},                          {-1, {}},                          3104,                          -1},  //  65 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -70},  //  66
    {{2, {NT_ADD, TK_ADDOP}},                {0, {}},                           ACTION_REQUEST,                66},  //  67
    {{2, {NT_ADD, TK_ANY}},                  {2, {NT_CONCAT, TK_ANY}},          0,                             -2},  //  68
    {{1, {TK_ANY}},                          {-1, {}},                          3105,                          -1},  //  69 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -74},  //  70
    {{2, {NT_MULT, TK_MULOP}},               {0, {}},                           ACTION_REQUEST,                70},  //  71
    {{2, {NT_MULT, TK_ANY}},                 {2, {NT_ADD, TK_ANY}},             0,                             -2},  //  72
    {{1, {TK_ANY}},                          {-1, {}},                          3106,                          -1},  //  73 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -78},  //  74
    {{2, {NT_POWER, TK_POWER}},              {0, {}},                           ACTION_REQUEST,                74},  //  75
    {{2, {NT_POWER, TK_ANY}},                {2, {NT_MULT, TK_ANY}},            0,                             -2},  //  76
    {{1, {TK_ANY}},                          {-1, {}},                          3107,                          -1},  //  77 message

    // Expression subroutine: prefix level, primary, function call, term (rows 78 to 105)
    {{1, {TK_NOT}},                          {-1, {}},                          ACTION_REQUEST,                78},  //  78
    {{1, {TK_ADDOP}},                        {-1, {}},                          ACTION_REQUEST,                78},  //  79
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -85},  //  80
    {{3, {TK_NOT, NT_PREFIX, TK_ANY}},       {2, {NT_PREFIX, TK_ANY}},          0,                             81},  //  81
    {{3, {TK_ADDOP, NT_PREFIX, TK_ANY}},     {2, {NT_PREFIX, TK_ANY}},          0,                             81},  //  82
    {{2, {NT_PREFIX, TK_ANY}},               {2, {NT_POWER, TK_ANY}},           0,                             -2},  //  83
    {{1, {TK_ANY}},                          {-1, {}},                          3108,                          -1},  //  84 message
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,                             89},  //  85
    {{1, {TK_FUNCTION}},                     {-1, {}},                          ACTION_REQUEST,                92},  //  86
    {{1, {TK_ANY}},                          {-1, {}},                          0,                           -101},  //  87
    {{2, {NT_TERM, TK_ANY}},                 {2, {NT_PREFIX, TK_ANY}},          0,                             -2},  //  88
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,               -41},  //  89
    {{3, {TK_LPAREN, NT_EXPR, TK_RPAREN}},   {1, {NT_PREFIX}},                  ACTION_REQUEST,                -2},  //  90
    {{1, {TK_ANY}},                          {-1, {}},                          3010,                          -1},  //  91 message
    {{1, {TK_ANY}},                          {-1, {}},                          AR_ENTER_FUNCTION,             -1},  //  92 enter function call
    {{2, {TK_FUNCTION, TK_RPAREN}},          {1, {NT_PREFIX}},                  ACTION_REQUEST,               100},  //  93
    {{2, {TK_FUNCTION, TK_COMMA}},           {1, {TK_FUNCTION}},                AR_COUNT_ARGUMENT,             99},  //  94 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  //  95
    {{3, {TK_FUNCTION, NT_EXPR, TK_RPAREN}}, {1, {NT_PREFIX}},                  ACTION_REQUEST,               100},  //  96
    {{2, {NT_EXPR, TK_COMMA}},               {0, {}},                           AR_COUNT_ARGUMENT,             99},  //  97 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          3005,                          -1},  //  98 message
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,                93},  //  99
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LEAVE_FUNCTION,             -2},  // 100 leave function call
    {{1, {TK_SYMBOL}},                       {1, {NT_TERM}},                    ACTION_REQUEST,                -2},  // 101
    {{1, {TK_STRING}},                       {1, {NT_TERM}},                    ACTION_REQUEST,                -2},  // 102
    {{1, {TK_NUMBER}},                       {1, {NT_TERM}},                    ACTION_REQUEST,                -2},  // 103
    {{1, {TK_INTEGER}},                      {1, {NT_TERM}},                    ACTION_REQUEST,                -2},  // 104
    {{1, {TK_ANY}},                          {-1, {}},                          3110,                          -1},  // 105 message

    // ADDRESS (rows 106 to 121)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 106
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 107
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,                            114},  // 108
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_ADDRESS_WORDS,              -1},  // 109 VALUE
    {{1, {SK_VALUE}},                        {0, {}},                           ACTION_REQUEST,               117},  // 110
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               117},  // 111
    {{1, {TK_STRING}},                       {0, {}},                           ACTION_REQUEST,               117},  // 112
    {{1, {TK_ANY}},                          {-1, {}},                          3007,                          -1},  // 113 message
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,               -41},  // 114
    {{3, {TK_LPAREN, NT_EXPR, TK_RPAREN}},   {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 115
    {{1, {TK_ANY}},                          {-1, {}},                          3010,                          -1},  // 116 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,               117},  // 117
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 118
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 119
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 120
    {{1, {TK_ANY}},                          {-1, {}},                          3011,                          -1},  // 121 message

    // Parsing template of ARG, PULL and PARSE (rows 122 to 140)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 122
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 123
    {{1, {TK_PERIOD}},                       {0, {}},                           ACTION_REQUEST,               122},  // 124
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               122},  // 125
    {{1, {TK_STRING}},                       {0, {}},                           ACTION_REQUEST,               122},  // 126
    {{1, {TK_INTEGER}},                      {0, {}},                           ACTION_REQUEST,               122},  // 127
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,                            133},  // 128
    {{1, {TK_COMMA}},                        {0, {}},                           ACTION_REQUEST,               122},  // 129
    {{1, {TK_ADDOP}},                        {-1, {}},                          ACTION_REQUEST,               136},  // 130
    {{1, {TK_EQUAL}},                        {-1, {}},                          ACTION_REQUEST,               136},  // 131
    {{1, {TK_ANY}},                          {-1, {}},                          3012,                          -1},  // 132 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 133
    {{2, {NT_EXPR, TK_ANY}},                 {1, {TK_ANY}},                     0,                            122},  // 134
    {{1, {TK_ANY}},                          {-1, {}},                          4104,                          -1},  // 135 message
    {{2, {TK_ADDOP, TK_INTEGER}},            {0, {}},                           ACTION_REQUEST,               122},  // 136
    {{2, {TK_ADDOP, TK_LPAREN}},             {1, {TK_LPAREN}},                  0,                            133},  // 137
    {{2, {TK_EQUAL, TK_INTEGER}},            {0, {}},                           ACTION_REQUEST,               122},  // 138
    {{2, {TK_EQUAL, TK_LPAREN}},             {1, {TK_LPAREN}},                  0,                            133},  // 139
    {{1, {TK_ANY}},                          {-1, {}},                          3008,                          -1},  // 140 message

    // CALL (rows 141 to 173)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 141
    {{1, {TK_EOL}},                          {-1, {}},                          3013,                          -1},  // 142 message
    {{1, {TK_STRING}},                       {0, {}},                           ACTION_REQUEST,               149},  // 143
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_CALL_WORDS,                 -1},  // 144 OFF, ON
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               149},  // 145
    {{1, {SK_OFF}},                          {0, {}},                           ACTION_REQUEST,               158},  // 146
    {{1, {SK_ON}},                           {0, {}},                           ACTION_REQUEST,               162},  // 147
    {{1, {TK_ANY}},                          {-1, {}},                          3014,                          -1},  // 148 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 149
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 150
    {{1, {TK_ANY}},                          {-1, {}},                          AR_CALL_ARGUMENTS,             -1},  // 151 reset argument count
    {{1, {TK_COMMA}},                        {0, {}},                           AR_COUNT_ARGUMENT,            157},  // 152 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 153
    {{2, {NT_EXPR, TK_COMMA}},               {0, {}},                           AR_COUNT_ARGUMENT,            157},  // 154 count argument
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 155
    {{1, {TK_ANY}},                          {-1, {}},                          3017,                          -1},  // 156 message
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,               152},  // 157
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 158
    {{1, {TK_ANY}},                          {-1, {}},                          AR_CALL_CONDITION_WORDS,       -1},  // 159 CALL condition
    {{1, {SK_CALL_CONDITION}},               {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 160
    {{1, {TK_ANY}},                          {-1, {}},                          3015,                          -1},  // 161 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 162
    {{1, {TK_ANY}},                          {-1, {}},                          AR_CALL_CONDITION_WORDS,       -1},  // 163 CALL condition
    {{1, {SK_CALL_CONDITION}},               {0, {}},                           ACTION_REQUEST,               166},  // 164
    {{1, {TK_ANY}},                          {-1, {}},                          3016,                          -1},  // 165 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 166
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 167
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_NAME_WORDS,                 -1},  // 168 NAME
    {{1, {TK_SYMBOL}},                       {-1, {}},                          3019,                          -1},  // 169 message
    {{1, {SK_NAME}},                         {0, {}},                           ACTION_REQUEST,                -1},  // 170
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 171
    {{1, {TK_SYMBOL}},                       {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 172
    {{1, {TK_ANY}},                          {-1, {}},                          3020,                          -1},  // 173 message

    // DO: header start, FOREVER, WHILE, UNTIL, repetition (rows 174 to 199)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 174
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 175
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_DO_WORDS,                   -1},  // 176 FOREVER, WHILE, UNTIL
    {{1, {SK_FOREVER}},                      {0, {}},                           ACTION_REQUEST,               186},  // 177
    {{1, {SK_WHILE}},                        {0, {}},                           ACTION_REQUEST,               193},  // 178
    {{1, {SK_UNTIL}},                        {0, {}},                           ACTION_REQUEST,               193},  // 179
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,                            197},  // 180
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 181 loop expression context
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 182
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 183
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 184
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 185 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 186
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 187
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 188
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_DO_WORDS,                   -1},  // 189 FOREVER, WHILE, UNTIL
    {{1, {SK_WHILE}},                        {0, {}},                           ACTION_REQUEST,               193},  // 190
    {{1, {SK_UNTIL}},                        {0, {}},                           ACTION_REQUEST,               193},  // 191
    {{1, {TK_ANY}},                          {-1, {}},                          3031,                          -1},  // 192 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 193
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 194 loop expression context
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 195
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 196 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          ACTION_ASSIGNMENT_TEST,        -1},  // 197
    {{2, {TK_SYMBOL, TK_ASSIGN}},            {0, {}},                           AR_STORE_CONTROL_VARIABLE,    200},  // 198 store control variable name
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,                            181},  // 199

    // DO: loop header after the control variable (rows 200 to 259)
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,                -1},  // 200
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 201 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           ACTION_REQUEST,               209},  // 202
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           ACTION_REQUEST,               217},  // 203
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           ACTION_REQUEST,               225},  // 204
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 205
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 206
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 207
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 208 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 209
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 210 loop expression context
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           ACTION_REQUEST,               240},  // 211
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           ACTION_REQUEST,               233},  // 212
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 213
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 214
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 215
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 216 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 217
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 218 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           ACTION_REQUEST,               240},  // 219
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           ACTION_REQUEST,               247},  // 220
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 221
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 222
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 223
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 224 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 225
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 226 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           ACTION_REQUEST,               233},  // 227
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           ACTION_REQUEST,               247},  // 228
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 229
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 230
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 231
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 232 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 233
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 234 loop expression context
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           ACTION_REQUEST,               254},  // 235
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 236
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 237
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 238
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 239 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 240
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 241 loop expression context
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           ACTION_REQUEST,               254},  // 242
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 243
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 244
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 245
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 246 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 247
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 248 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           ACTION_REQUEST,               254},  // 249
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 250
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 251
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 252
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 253 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 254
    {{1, {TK_ANY}},                          {-1, {}},                          AR_LOOP_CONTEXT,              -41},  // 255 loop expression context
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           ACTION_REQUEST,               193},  // 256
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           ACTION_REQUEST,               193},  // 257
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 258
    {{1, {TK_ANY}},                          {-1, {}},                          3022,                          -1},  // 259 message

    // DROP, and the name list of PROCEDURE EXPOSE (rows 260 to 272)
    {{1, {TK_EOL}},                          {-1, {}},                          3025,                          -1},  // 260 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 261
    {{1, {TK_LPAREN}},                       {0, {}},                           ACTION_REQUEST,               269},  // 262
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               265},  // 263
    {{1, {TK_ANY}},                          {-1, {}},                          3025,                          -1},  // 264 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 265
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 266
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               265},  // 267
    {{1, {TK_ANY}},                          {-1, {}},                          3025,                          -1},  // 268 message
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               271},  // 269
    {{1, {TK_ANY}},                          {-1, {}},                          3006,                          -1},  // 270 message
    {{1, {TK_RPAREN}},                       {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 271
    {{1, {TK_ANY}},                          {-1, {}},                          3009,                          -1},  // 272 message

    // END (rows 273 to 285)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 273
    {{1, {TK_EOL}},                          {0, {}},                           0,                            279},  // 274
    {{1, {TK_SYMBOL}},                       {-1, {}},                          ACTION_REQUEST,               277},  // 275
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 276 message
    {{3, {NT_DO, TK_SYMBOL, TK_EOL}},        {1, {NT_DO}},                      AR_CHECK_END_NAME,            279},  // 277 check END name
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 278 message
    {{2, {NT_IF, NT_DO}},                    {1, {NT_IF}},                      ACTION_REQUEST_CLAUSE_START,  310},  // 279
    {{2, {SK_ELSE, NT_DO}},                  {3, {SK_ELSE, NT_CLAUSE, TK_EOL}}, 0,                            326},  // 280
    {{2, {SK_WHEN, NT_DO}},                  {1, {SK_WHEN}},                    ACTION_REQUEST,               439},  // 281
    {{2, {SK_OTHERWISE, NT_DO}},             {0, {}},                           ACTION_REQUEST,               455},  // 282
    {{2, {NT_SELECT, SK_OTHERWISE}},         {2, {NT_CLAUSE, TK_EOL}},          0,                            461},  // 283
    {{1, {NT_DO}},                           {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 284
    {{1, {TK_ANY}},                          {-1, {}},                          3023,                          -1},  // 285 message

    // EXIT (rows 286 to 290)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 286
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 287
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 288
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 289
    {{1, {TK_ANY}},                          {-1, {}},                          4003,                          -1},  // 290 message

    // IF, THEN and ELSE (rows 291 to 331)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 291
    {{1, {TK_ANY}},                          {-1, {}},                          AR_CONDITION_CONTEXT,         -41},  // 292 condition context
    {{2, {NT_EXPR, SK_THEN}},                {0, {}},                           ACTION_REQUEST_CLAUSE_START,  301},  // 293
    {{2, {NT_EXPR, TK_EOL}},                 {0, {}},                           ACTION_REQUEST,               297},  // 294
    {{2, {NT_EXPR, TK_ANY}},                 {-1, {}},                          3024,                          -1},  // 295 message
    {{1, {TK_ANY}},                          {-1, {}},                          4105,                          -1},  // 296 message
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST,               297},  // 297
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_THEN_WORDS,                 -1},  // 298 THEN
    {{1, {SK_THEN}},                         {0, {}},                           ACTION_REQUEST_CLAUSE_START,  301},  // 299
    {{1, {TK_ANY}},                          {-1, {}},                          3024,                          -1},  // 300 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST_CLAUSE_START,   -1},  // 301
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  301},  // 302
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_BRANCH_WORDS,               -1},  // 303 DO, IF, SELECT
    {{1, {KW_DO}},                           {1, {NT_DO}},                      ACTION_REQUEST,               174},  // 304
    {{1, {KW_IF}},                           {1, {NT_IF}},                      ACTION_REQUEST,               291},  // 305
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  ACTION_REQUEST,               413},  // 306
    {{1, {TK_ANY}},                          {-1, {}},                          0,                             -7},  // 307
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           ACTION_REQUEST_CLAUSE_START,  310},  // 308
    {{1, {TK_ANY}},                          {-1, {}},                          4004,                          -1},  // 309 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST_CLAUSE_START,   -1},  // 310
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  310},  // 311
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_ELSE_WORDS,                 -1},  // 312 ELSE
    {{2, {NT_IF, SK_ELSE}},                  {1, {SK_ELSE}},                    ACTION_REQUEST_CLAUSE_START,  319},  // 313
    {{2, {NT_IF, TK_ANY}},                   {1, {TK_ANY}},                     0,                            313},  // 314
    {{2, {SK_ELSE, TK_ANY}},                 {1, {TK_ANY}},                     0,                            313},  // 315
    {{2, {SK_WHEN, TK_ANY}},                 {-1, {}},                          0,                            439},  // 316
    {{2, {SK_OTHERWISE, TK_ANY}},            {1, {TK_ANY}},                     0,                            455},  // 317
    {{1, {TK_ANY}},                          {2, {TK_ANY, NT_DONE}},            0,                             -2},  // 318
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST_CLAUSE_START,   -1},  // 319
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  319},  // 320
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_BRANCH_WORDS,               -1},  // 321 DO, IF, SELECT
    {{1, {KW_DO}},                           {1, {NT_DO}},                      ACTION_REQUEST,               174},  // 322
    {{1, {KW_IF}},                           {1, {NT_IF}},                      ACTION_REQUEST,               291},  // 323
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  ACTION_REQUEST,               413},  // 324
    {{1, {TK_ANY}},                          {-1, {}},                          0,                             -7},  // 325
    {{3, {SK_ELSE, NT_CLAUSE, TK_EOL}},      {2, {NT_CLAUSE, TK_EOL}},          0,                            326},  // 326
    {{3, {SK_WHEN, NT_CLAUSE, TK_EOL}},      {1, {SK_WHEN}},                    ACTION_REQUEST,               439},  // 327
    {{3, {NT_IF, NT_CLAUSE, TK_EOL}},        {1, {NT_IF}},                      ACTION_REQUEST_CLAUSE_START,  310},  // 328
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           ACTION_REQUEST,               455},  // 329
    {{2, {NT_CLAUSE, TK_EOL}},               {-1, {}},                          0,                             -2},  // 330
    {{1, {TK_ANY}},                          {-1, {}},                          4005,                          -1},  // 331 message

    // INTERPRET (rows 332 to 335)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 332
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 333
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 334
    {{1, {TK_ANY}},                          {-1, {}},                          4006,                          -1},  // 335 message

    // ITERATE and LEAVE (rows 336 to 342)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 336
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 337
    {{1, {TK_SYMBOL}},                       {0, {}},                           AR_CHECK_LOOP_NAME,           340},  // 338 check loop name
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 339 message
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,                -1},  // 340
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 341
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 342 message

    // NOP (rows 343 to 345)
    {{1, {TK_BLANK}},                        {1, {TK_BLANK}},                   ACTION_REQUEST,                -1},  // 343
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 344
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 345 message

    // NUMERIC (rows 346 to 366)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 346
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_NUMERIC_WORDS,              -1},  // 347 DIGITS, FORM, FUZZ
    {{1, {SK_DIGITS}},                       {0, {}},                           ACTION_REQUEST,               352},  // 348
    {{1, {SK_FORM}},                         {0, {}},                           ACTION_REQUEST,               357},  // 349
    {{1, {SK_FUZZ}},                         {0, {}},                           ACTION_REQUEST,               352},  // 350
    {{1, {TK_ANY}},                          {-1, {}},                          4007,                          -1},  // 351 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 352
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 353
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 354
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 355
    {{1, {TK_ANY}},                          {-1, {}},                          4008,                          -1},  // 356 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 357
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 358
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_FORM_WORDS,                 -1},  // 359 ENGINEERING, SCIENTIFIC, VALUE
    {{1, {SK_ENGINEERING}},                  {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 360
    {{1, {SK_SCIENTIFIC}},                   {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 361
    {{1, {SK_VALUE}},                        {0, {}},                           ACTION_REQUEST,               363},  // 362
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 363
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 364
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 365
    {{1, {TK_ANY}},                          {-1, {}},                          4009,                          -1},  // 366 message

    // OPTIONS (rows 367 to 370)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 367
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 368
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 369
    {{1, {TK_ANY}},                          {-1, {}},                          4010,                          -1},  // 370 message

    // PARSE (rows 371 to 388)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 371
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_PARSE_WORDS,                -1},  // 372 PARSE source
    {{1, {SK_UPPER}},                        {0, {}},                           ACTION_REQUEST,               387},  // 373
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_PARSE_WORDS,                -1},  // 374 PARSE source
    {{1, {SK_ARG}},                          {0, {}},                           ACTION_REQUEST,               122},  // 375
    {{1, {SK_LINEIN}},                       {0, {}},                           ACTION_REQUEST,               122},  // 376
    {{1, {SK_PULL}},                         {0, {}},                           ACTION_REQUEST,               122},  // 377
    {{1, {SK_SOURCE}},                       {0, {}},                           ACTION_REQUEST,               122},  // 378
    {{1, {SK_VALUE}},                        {0, {}},                           ACTION_REQUEST,               383},  // 379
    {{1, {SK_VAR}},                          {0, {}},                           ACTION_REQUEST,               122},  // 380
    {{1, {SK_VERSION}},                      {0, {}},                           ACTION_REQUEST,               122},  // 381
    {{1, {TK_ANY}},                          {-1, {}},                          4011,                          -1},  // 382 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 383
    {{1, {TK_ANY}},                          {-1, {}},                          AR_PARSE_VALUE_CONTEXT,       -41},  // 384 PARSE VALUE context
    {{2, {NT_EXPR, SK_WITH}},                {0, {}},                           ACTION_REQUEST,               122},  // 385
    {{1, {TK_ANY}},                          {-1, {}},                          4012,                          -1},  // 386 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,               374},  // 387
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            374},  // 388

    // PROCEDURE (rows 389 to 394)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 389
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 390
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_PROCEDURE_WORDS,            -1},  // 391 EXPOSE
    {{1, {SK_EXPOSE}},                       {0, {}},                           0,                            394},  // 392
    {{1, {TK_ANY}},                          {-1, {}},                          4013,                          -1},  // 393 message
    {{1, {TK_ANY}},                          {-1, {}},                          ACTION_REQUEST,               261},  // 394

    // PUSH (rows 395 to 398)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 395
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 396
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 397
    {{1, {TK_ANY}},                          {-1, {}},                          4014,                          -1},  // 398 message

    // QUEUE (rows 399 to 402)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 399
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 400
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 401
    {{1, {TK_ANY}},                          {-1, {}},                          4015,                          -1},  // 402 message

    // RETURN (rows 403 to 407)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 403
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 404
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 405
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 406
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 407 message

    // SAY (rows 408 to 412)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 408
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 409
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 410
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 411
    {{1, {TK_ANY}},                          {-1, {}},                          4016,                          -1},  // 412 message

    // SELECT, WHEN, OTHERWISE and the SELECT's END (rows 413 to 466)
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST,               415},  // 413
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 414 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SELECT_WORDS,               -1},  // 415 WHEN, OTHERWISE, END
    {{1, {SK_WHEN}},                         {-1, {}},                          ACTION_REQUEST,               418},  // 416
    {{1, {TK_ANY}},                          {-1, {}},                          3026,                          -1},  // 417 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 418
    {{1, {TK_ANY}},                          {-1, {}},                          AR_CONDITION_CONTEXT,         -41},  // 419 condition context
    {{2, {NT_EXPR, SK_THEN}},                {0, {}},                           ACTION_REQUEST_CLAUSE_START,  428},  // 420
    {{2, {NT_EXPR, TK_EOL}},                 {0, {}},                           ACTION_REQUEST,               424},  // 421
    {{2, {NT_EXPR, TK_ANY}},                 {-1, {}},                          3024,                          -1},  // 422 message
    {{1, {TK_ANY}},                          {-1, {}},                          4106,                          -1},  // 423 message
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST,               424},  // 424
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_THEN_WORDS,                 -1},  // 425 THEN
    {{1, {SK_THEN}},                         {0, {}},                           ACTION_REQUEST_CLAUSE_START,  428},  // 426
    {{1, {TK_ANY}},                          {-1, {}},                          3024,                          -1},  // 427 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST_CLAUSE_START,   -1},  // 428
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  428},  // 429
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_WHEN_BRANCH_WORDS,          -1},  // 430 DO, IF, SELECT, WHEN, THEN, OTHERWISE
    {{1, {KW_DO}},                           {1, {NT_DO}},                      ACTION_REQUEST,               174},  // 431
    {{1, {KW_IF}},                           {1, {NT_IF}},                      ACTION_REQUEST,               291},  // 432
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  ACTION_REQUEST,               413},  // 433
    {{1, {SK_WHEN}},                         {-1, {}},                          3030,                          -1},  // 434 message
    {{1, {SK_OTHERWISE}},                    {-1, {}},                          3030,                          -1},  // 435 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,                             -7},  // 436
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           ACTION_REQUEST,               439},  // 437
    {{1, {TK_ANY}},                          {-1, {}},                          4017,                          -1},  // 438 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 439
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST,               439},  // 440
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SELECT_WORDS,               -1},  // 441 WHEN, OTHERWISE, END
    {{2, {SK_WHEN, SK_WHEN}},                {1, {SK_WHEN}},                    ACTION_REQUEST,               418},  // 442
    {{2, {SK_WHEN, SK_OTHERWISE}},           {1, {SK_OTHERWISE}},               ACTION_REQUEST_CLAUSE_START,  446},  // 443
    {{3, {NT_SELECT, SK_WHEN, KW_END}},      {1, {NT_CLAUSE}},                  ACTION_REQUEST,               459},  // 444
    {{1, {TK_ANY}},                          {-1, {}},                          3027,                          -1},  // 445 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST_CLAUSE_START,   -1},  // 446
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  446},  // 447
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_OTHERWISE_BRANCH_WORDS,     -1},  // 448 DO, IF, SELECT, END
    {{2, {SK_OTHERWISE, KW_DO}},             {2, {SK_OTHERWISE, NT_DO}},        ACTION_REQUEST,               174},  // 449
    {{2, {SK_OTHERWISE, KW_IF}},             {2, {SK_OTHERWISE, NT_IF}},        ACTION_REQUEST,               291},  // 450
    {{2, {SK_OTHERWISE, KW_SELECT}},         {2, {SK_OTHERWISE, NT_SELECT}},    ACTION_REQUEST,               413},  // 451
    {{3, {NT_SELECT, SK_OTHERWISE, KW_END}}, {1, {NT_CLAUSE}},                  ACTION_REQUEST,               459},  // 452
    {{2, {SK_OTHERWISE, TK_ANY}},            {-1, {}},                          0,                             -7},  // 453
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           ACTION_REQUEST,                -1},  // 454
    {{1, {TK_EOL}},                          {0, {}},                           ACTION_REQUEST_CLAUSE_START,  455},  // 455
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SELECT_WORDS,               -1},  // 456 WHEN, OTHERWISE, END
    {{2, {NT_SELECT, KW_END}},               {1, {NT_CLAUSE}},                  ACTION_REQUEST,               459},  // 457
    {{1, {TK_ANY}},                          {-1, {}},                          4018,                          -1},  // 458 message
    {{1, {TK_EOL}},                          {-1, {}},                          0,                            461},  // 459
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 460 message
    {{3, {NT_IF, NT_CLAUSE, TK_EOL}},        {1, {NT_IF}},                      ACTION_REQUEST_CLAUSE_START,  310},  // 461
    {{3, {SK_ELSE, NT_CLAUSE, TK_EOL}},      {2, {NT_CLAUSE, TK_EOL}},          0,                            461},  // 462
    {{3, {SK_WHEN, NT_CLAUSE, TK_EOL}},      {1, {SK_WHEN}},                    ACTION_REQUEST,               439},  // 463
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           ACTION_REQUEST,               455},  // 464
    {{2, {NT_CLAUSE, TK_EOL}},               {-1, {}},                          0,                             -2},  // 465
    {{1, {TK_ANY}},                          {-1, {}},                          3027,                          -1},  // 466 message

    // SIGNAL (rows 467 to 499)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 467
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SIGNAL_WORDS,               -1},  // 468 OFF, ON, VALUE
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               474},  // 469
    {{1, {SK_ON}},                           {0, {}},                           ACTION_REQUEST,               477},  // 470
    {{1, {SK_OFF}},                          {0, {}},                           ACTION_REQUEST,               481},  // 471
    {{1, {SK_VALUE}},                        {0, {}},                           ACTION_REQUEST,               485},  // 472
    {{1, {TK_ANY}},                          {-1, {}},                          4019,                          -1},  // 473 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 474
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 475
    {{1, {TK_ANY}},                          {-1, {}},                          3021,                          -1},  // 476 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 477
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SIGNAL_CONDITION_WORDS,     -1},  // 478 SIGNAL condition
    {{1, {SK_SIGNAL_CONDITION}},             {0, {}},                           ACTION_REQUEST,               489},  // 479
    {{1, {TK_ANY}},                          {-1, {}},                          4022,                          -1},  // 480 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 481
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_SIGNAL_CONDITION_WORDS,     -1},  // 482 SIGNAL condition
    {{1, {SK_SIGNAL_CONDITION}},             {0, {}},                           ACTION_REQUEST,               474},  // 483
    {{1, {TK_ANY}},                          {-1, {}},                          4022,                          -1},  // 484 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 485
    {{1, {TK_ANY}},                          {-1, {}},                          0,                            -41},  // 486
    {{2, {NT_EXPR, TK_ANY}},                 {2, {NT_CLAUSE, TK_ANY}},          0,                             -2},  // 487
    {{1, {TK_ANY}},                          {-1, {}},                          4023,                          -1},  // 488 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 489
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 490
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_NAME_WORDS,                 -1},  // 491 NAME
    {{1, {SK_NAME}},                         {0, {}},                           ACTION_REQUEST,               494},  // 492
    {{1, {TK_ANY}},                          {-1, {}},                          4024,                          -1},  // 493 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 494
    {{1, {TK_SYMBOL}},                       {0, {}},                           ACTION_REQUEST,               497},  // 495
    {{1, {TK_ANY}},                          {-1, {}},                          4025,                          -1},  // 496 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 497
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 498
    {{1, {TK_ANY}},                          {-1, {}},                          4026,                          -1},  // 499 message

    // TRACE (rows 500 to 511)
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 500
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 501
    {{1, {TK_INTEGER}},                      {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 502
    {{1, {TK_STRING}},                       {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 503
    {{1, {TK_SYMBOL}},                       {-1, {}},                          AR_TRACE_WORDS,                -1},  // 504 VALUE or trace setting
    {{1, {SK_TRACE_SETTING}},                {1, {NT_CLAUSE}},                  ACTION_REQUEST,                -2},  // 505
    {{1, {SK_VALUE}},                        {-1, {}},                          ACTION_REQUEST,               508},  // 506
    {{1, {TK_ANY}},                          {-1, {}},                          3029,                          -1},  // 507 message
    {{1, {TK_BLANK}},                        {0, {}},                           ACTION_REQUEST,                -1},  // 508
    {{2, {SK_VALUE, TK_ANY}},                {1, {TK_ANY}},                     0,                            -41},  // 509
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,                             -2},  // 510
    {{1, {TK_ANY}},                          {-1, {}},                          4028,                          -1},  // 511 message
};
// clang-format on

// The row index of the rows above (see index_rows).
extern const RowIndex<statement_program_row_count> statement_program_index_table;

}  // namespace talpo
