// The scan program: the rows the scan machine runs for every token request.
// One row per line: pattern (count, codes from the deepest entry to the top),
// replacement (count: -1 keep, 0 delete, else the codes pushed), action, next
// (-1 fall through, -2 return, N goto, -N call).
#pragma once

#include "grammar/scan_program.h"

namespace talpo {

// clang-format off
inline constexpr ProductionRow scan_program_rows[scan_program_row_count] = {
    // pattern                                       replacement                             action                   next
    // Entry rows (0 to 6)
    {{1, {TK_ANY}},                                {-1, {}},                               SA_PULL,                    7},  //   0
    {{1, {TK_ANY}},                                {-1, {}},                               0,                          7},  //   1
    {{1, {TK_ANY}},                                {-1, {}},                               0,                         14},  //   2
    {{1, {TK_ANY}},                                {-1, {}},                               9002,                      -1},  //   3
    {{1, {TK_ANY}},                                {-1, {}},                               9002,                      -1},  //   4
    {{2, {TK_SYMBOL, TK_ANY}},                     {-1, {}},                               0,                        119},  //   5
    {{1, {TK_ANY}},                                {-1, {}},                               9003,                      -1},  //   6

    // Dispatch on the newest lexeme (7 to 13)
    {{2, {TK_ANY, TK_BLANK}},                      {-1, {}},                               0,                         71},  //   7
    {{2, {TK_ANY, TK_SYMBOL}},                     {1, {TK_SYMBOL}},                       0,                         26},  //   8
    {{1, {TK_COMMENT}},                            {0, {}},                                SA_PULL,                    7},  //   9
    {{2, {TK_ANY, TK_STRING}},                     {1, {TK_STRING}},                       SA_PULL,                   65},  //  10
    {{2, {TK_ANY, TK_COMMA}},                      {-1, {}},                               0,                         18},  //  11
    {{2, {TK_EOL, TK_EOL}},                        {1, {TK_EOL}},                          SA_NEWLINE,                 0},  //  12
    {{2, {TK_ANY, TK_ANY}},                        {2, {TK_DISCARD, TK_ANY}},              SA_DELIVER,                -1},  //  13

    // Three entries at the start of a request (14 to 17)
    {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}},           {-1, {}},                               0,                         78},  //  14
    {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}},         {-1, {}},                               0,                         36},  //  15
    {{3, {TK_SYMBOL, TK_COMMA, TK_ANY}},           {-1, {}},                               0,                         19},  //  16
    {{1, {TK_ANY}},                                {-1, {}},                               9004,                      -1},  //  17

    // Commas and the continuation subroutine (18 to 25)
    {{2, {TK_ANY, TK_COMMA}},                      {-1, {}},                               SA_PULL,                   -1},  //  18
    {{3, {TK_ANY, TK_COMMA, TK_ANY}},              {-1, {}},                               0,                        -22},  //  19
    {{2, {TK_ANY, TK_CONTINUATION}},               {1, {TK_ANY}},                          SA_PULL,                    7},  //  20
    {{3, {TK_ANY, TK_COMMA, TK_ANY}},              {3, {TK_DISCARD, TK_COMMA, TK_ANY}},    SA_DELIVER,                -1},  //  21
    {{2, {TK_COMMA, TK_EOL}},                      {1, {TK_CONTINUATION}},                 SA_NEWLINE,                -2},  //  22
    {{2, {TK_COMMA, TK_COMMENT}},                  {1, {TK_COMMA}},                        SA_PULL,                   22},  //  23
    {{2, {TK_COMMA, TK_BLANK}},                    {1, {TK_COMMA}},                        SA_PULL,                   22},  //  24
    {{2, {TK_COMMA, TK_ANY}},                      {-1, {}},                               0,                         -2},  //  25

    // A symbol that has just become the bottom entry (26 to 37)
    {{1, {TK_SYMBOL}},                             {-1, {}},                               SA_IF_CLAUSE_START,        38},  //  26
    {{1, {TK_SYMBOL}},                             {-1, {}},                               SA_SUBKEYWORD,             -1},  //  27
    {{1, {TK_SYMBOL}},                             {-1, {}},                               SA_PULL,                   33},  //  28
    {{1, {TK_ANY}},                                {-1, {}},                               SA_PULL,                   -1},  //  29
    {{2, {TK_ANY, TK_BLANK}},                      {1, {TK_ANY}},                          SA_PULL,                   30},  //  30
    {{2, {TK_ANY, TK_COMMENT}},                    {1, {TK_ANY}},                          SA_PULL,                   30},  //  31
    {{2, {TK_ANY, TK_ANY}},                        {-1, {}},                               SA_DELIVER,                -1},  //  32
    {{2, {TK_SYMBOL, TK_LPAREN}},                  {1, {TK_FUNCTION}},                     SA_DELIVER,                -1},  //  33
    {{2, {TK_SYMBOL, TK_COMMENT}},                 {2, {TK_SYMBOL, TK_COMMENT}},           SA_PULL,                   36},  //  34
    {{2, {TK_SYMBOL, TK_ANY}},                     {-1, {}},                               SA_DELIVER,                -1},  //  35
    {{3, {TK_SYMBOL, TK_COMMENT, TK_LPAREN}},      {1, {TK_FUNCTION}},                     SA_DELIVER,                -1},  //  36
    {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}},         {2, {TK_SYMBOL, TK_ANY}},               SA_DELIVER,                -1},  //  37

    // A symbol at a clause start: assignments and labels (38 to 64)
    {{1, {TK_SYMBOL}},                             {-1, {}},                               SA_PULL,                   -1},  //  38
    {{2, {TK_SYMBOL, TK_EQUAL}},                   {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  //  39
    {{2, {TK_SYMBOL, TK_COLON}},                   {1, {TK_LABEL}},                        SA_DELIVER,                -1},  //  40
    {{2, {TK_SYMBOL, TK_COMMA}},                   {-1, {}},                               0,                         46},  //  41
    {{2, {TK_SYMBOL, TK_BLANK}},                   {-1, {}},                               SA_PULL,                   49},  //  42
    {{2, {TK_SYMBOL, TK_COMMENT}},                 {-1, {}},                               SA_PULL,                   56},  //  43
    {{1, {TK_ANY}},                                {-1, {}},                               SA_IF_KEYWORD_BELOW_TOP,   61},  //  44
    {{2, {TK_SYMBOL, TK_ANY}},                     {-1, {}},                               SA_DELIVER,                -1},  //  45
    {{2, {TK_SYMBOL, TK_COMMA}},                   {-1, {}},                               SA_PULL,                  -22},  //  46
    {{2, {TK_SYMBOL, TK_CONTINUATION}},            {1, {TK_SYMBOL}},                       SA_PULL,                   39},  //  47
    {{3, {TK_SYMBOL, TK_COMMA, TK_ANY}},           {-1, {}},                               SA_DELIVER,                -1},  //  48
    {{3, {TK_SYMBOL, TK_BLANK, TK_EQUAL}},         {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  //  49
    {{3, {TK_SYMBOL, TK_BLANK, TK_COLON}},         {1, {TK_LABEL}},                        SA_DELIVER,                -1},  //  50
    {{3, {TK_SYMBOL, TK_BLANK, TK_COMMA}},         {2, {TK_SYMBOL, TK_COMMA}},             0,                         46},  //  51
    {{3, {TK_SYMBOL, TK_BLANK, TK_COMMENT}},       {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                   49},  //  52
    {{3, {TK_SYMBOL, TK_BLANK, TK_BLANK}},         {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                   49},  //  53
    {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}},           {-1, {}},                               SA_IF_KEYWORD_AT_BOTTOM,   64},  //  54
    {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}},           {-1, {}},                               SA_DELIVER,                -1},  //  55
    {{3, {TK_SYMBOL, TK_COMMENT, TK_EQUAL}},       {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  //  56
    {{3, {TK_SYMBOL, TK_COMMENT, TK_COLON}},       {1, {TK_LABEL}},                        SA_DELIVER,                -1},  //  57
    {{3, {TK_SYMBOL, TK_COMMENT, TK_COMMA}},       {2, {TK_SYMBOL, TK_COMMA}},             0,                         46},  //  58
    {{3, {TK_SYMBOL, TK_COMMENT, TK_BLANK}},       {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                   49},  //  59
    {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}},         {2, {TK_SYMBOL, TK_ANY}},               SA_DELIVER,                -1},  //  60
    {{2, {TK_SYMBOL, TK_BLANK}},                   {1, {TK_SYMBOL}},                       SA_PULL,                   61},  //  61
    {{2, {TK_SYMBOL, TK_COMMENT}},                 {1, {TK_SYMBOL}},                       SA_PULL,                   61},  //  62
    {{2, {TK_SYMBOL, TK_ANY}},                     {-1, {}},                               SA_DELIVER,                -1},  //  63
    {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}},           {2, {TK_SYMBOL, TK_ANY}},               SA_DELIVER,                -1},  //  64

    // A string that has just become the bottom entry (65 to 70)
    {{2, {TK_STRING, TK_LPAREN}},                  {1, {TK_FUNCTION}},                     SA_DELIVER,                -1},  //  65
    {{2, {TK_STRING, TK_COMMENT}},                 {-1, {}},                               SA_PULL,                   68},  //  66
    {{2, {TK_STRING, TK_ANY}},                     {-1, {}},                               SA_DELIVER,                -1},  //  67
    {{3, {TK_STRING, TK_COMMENT, TK_LPAREN}},      {1, {TK_FUNCTION}},                     SA_DELIVER,                -1},  //  68
    {{3, {TK_STRING, TK_COMMENT, TK_STRING}},      {1, {TK_STRING}},                       SA_PULL,                   65},  //  69
    {{3, {TK_STRING, TK_COMMENT, TK_ANY}},         {2, {TK_STRING, TK_ANY}},               SA_DELIVER,                -1},  //  70

    // A blank after the left context (71 to 102)
    {{2, {TK_RPAREN, TK_BLANK}},                   {-1, {}},                               SA_PULL,                  103},  //  71
    {{2, {TK_EOL, TK_BLANK}},                      {1, {TK_EOL}},                          SA_PULL,                    7},  //  72
    {{2, {TK_SEMICOLON, TK_BLANK}},                {1, {TK_SEMICOLON}},                    SA_PULL,                    7},  //  73
    {{2, {TK_COMMA, TK_BLANK}},                    {1, {TK_COMMA}},                        SA_PULL,                    7},  //  74
    {{2, {TK_COLON, TK_BLANK}},                    {1, {TK_COLON}},                        SA_PULL,                    7},  //  75
    {{2, {TK_LPAREN, TK_BLANK}},                   {1, {TK_LPAREN}},                       SA_PULL,                    7},  //  76
    {{2, {TK_ANY, TK_BLANK}},                      {-1, {}},                               SA_PULL,                   -1},  //  77
    {{3, {TK_ANY, TK_BLANK, TK_BLANK}},            {2, {TK_ANY, TK_BLANK}},                SA_PULL,                   78},  //  78
    {{3, {TK_ANY, TK_BLANK, TK_COMMENT}},          {2, {TK_ANY, TK_BLANK}},                SA_PULL,                   78},  //  79
    {{3, {TK_ANY, TK_BLANK, TK_SYMBOL}},           {-1, {}},                               0,                         99},  //  80
    {{3, {TK_ANY, TK_BLANK, TK_STRING}},           {3, {TK_DISCARD, TK_BLANK, TK_STRING}}, SA_DELIVER,                -1},  //  81
    {{3, {TK_ANY, TK_BLANK, TK_EQUAL}},            {2, {TK_DISCARD, TK_EQUAL}},            SA_DELIVER,                -1},  //  82
    {{3, {TK_ANY, TK_BLANK, TK_AND}},              {2, {TK_DISCARD, TK_AND}},              SA_DELIVER,                -1},  //  83
    {{3, {TK_ANY, TK_BLANK, TK_COMPARE}},          {2, {TK_DISCARD, TK_COMPARE}},          SA_DELIVER,                -1},  //  84
    {{3, {TK_ANY, TK_BLANK, TK_CONCAT}},           {2, {TK_DISCARD, TK_CONCAT}},           SA_DELIVER,                -1},  //  85
    {{3, {TK_ANY, TK_BLANK, TK_ADDOP}},            {2, {TK_DISCARD, TK_ADDOP}},            SA_DELIVER,                -1},  //  86
    {{3, {TK_ANY, TK_BLANK, TK_MULOP}},            {2, {TK_DISCARD, TK_MULOP}},            SA_DELIVER,                -1},  //  87
    {{3, {TK_ANY, TK_BLANK, TK_OR}},               {2, {TK_DISCARD, TK_OR}},               SA_DELIVER,                -1},  //  88
    {{3, {TK_ANY, TK_BLANK, TK_SEMICOLON}},        {2, {TK_DISCARD, TK_SEMICOLON}},        SA_DELIVER,                -1},  //  89
    {{3, {TK_ANY, TK_BLANK, TK_EOL}},              {2, {TK_DISCARD, TK_EOL}},              SA_DELIVER,                -1},  //  90
    {{3, {TK_ANY, TK_BLANK, TK_COMMA}},            {2, {TK_ANY, TK_COMMA}},                SA_PULL,                   19},  //  91
    {{3, {TK_ANY, TK_BLANK, TK_RPAREN}},           {2, {TK_DISCARD, TK_RPAREN}},           SA_DELIVER,                -1},  //  92
    {{3, {TK_SYMBOL, TK_BLANK, TK_LPAREN}},        {2, {TK_BLANK, TK_LPAREN}},             SA_DELIVER,                -1},  //  93
    {{3, {TK_NUMBER, TK_BLANK, TK_LPAREN}},        {2, {TK_BLANK, TK_LPAREN}},             SA_DELIVER,                -1},  //  94
    {{3, {TK_INTEGER, TK_BLANK, TK_LPAREN}},       {2, {TK_BLANK, TK_LPAREN}},             SA_DELIVER,                -1},  //  95
    {{3, {TK_STRING, TK_BLANK, TK_LPAREN}},        {2, {TK_BLANK, TK_LPAREN}},             SA_DELIVER,                -1},  //  96
    {{3, {TK_ANY, TK_BLANK, TK_LPAREN}},           {2, {TK_DISCARD, TK_LPAREN}},           SA_DELIVER,                -1},  //  97
    {{3, {TK_ANY, TK_BLANK, TK_POWER}},            {2, {TK_DISCARD, TK_POWER}},            SA_DELIVER,                -1},  //  98
    {{3, {TK_ANY, TK_BLANK, TK_SYMBOL}},           {-1, {}},                               SA_SUBKEYWORD,             -1},  //  99
    {{3, {TK_ANY, TK_BLANK, TK_SYMBOL}},           {-1, {}},                               0,                        102},  // 100
    {{3, {TK_ANY, TK_BLANK, TK_ANY}},              {2, {TK_DISCARD, TK_ANY}},              SA_DELIVER,                -1},  // 101
    {{3, {TK_ANY, TK_BLANK, TK_ANY}},              {3, {TK_DISCARD, TK_BLANK, TK_ANY}},    SA_DELIVER,                -1},  // 102

    // A blank after ")" (103 to 118)
    {{3, {TK_RPAREN, TK_BLANK, TK_LPAREN}},        {2, {TK_BLANK, TK_LPAREN}},             SA_DELIVER,                -1},  // 103
    {{3, {TK_RPAREN, TK_BLANK, TK_SYMBOL}},        {2, {TK_BLANK, TK_SYMBOL}},             0,                        115},  // 104
    {{3, {TK_RPAREN, TK_BLANK, TK_NUMBER}},        {2, {TK_BLANK, TK_NUMBER}},             SA_DELIVER,                -1},  // 105
    {{3, {TK_RPAREN, TK_BLANK, TK_INTEGER}},       {2, {TK_BLANK, TK_INTEGER}},            SA_DELIVER,                -1},  // 106
    {{3, {TK_RPAREN, TK_BLANK, TK_STRING}},        {2, {TK_BLANK, TK_STRING}},             SA_DELIVER,                -1},  // 107
    {{3, {TK_RPAREN, TK_BLANK, TK_BLANK}},         {2, {TK_RPAREN, TK_BLANK}},             SA_PULL,                  103},  // 108
    {{3, {TK_RPAREN, TK_BLANK, TK_COMMENT}},       {2, {TK_RPAREN, TK_BLANK}},             SA_PULL,                  103},  // 109
    {{3, {TK_RPAREN, TK_BLANK, TK_COMMA}},         {-1, {}},                               0,                        112},  // 110
    {{3, {TK_RPAREN, TK_BLANK, TK_ANY}},           {1, {TK_ANY}},                          SA_DELIVER,                -1},  // 111
    {{1, {TK_COMMA}},                              {-1, {}},                               SA_PULL,                  -22},  // 112
    {{3, {TK_RPAREN, TK_BLANK, TK_CONTINUATION}},  {2, {TK_RPAREN, TK_BLANK}},             SA_PULL,                  103},  // 113
    {{4, {TK_RPAREN, TK_BLANK, TK_COMMA, TK_ANY}}, {2, {TK_COMMA, TK_ANY}},                SA_DELIVER,                -1},  // 114
    {{2, {TK_BLANK, TK_SYMBOL}},                   {-1, {}},                               SA_SUBKEYWORD,             -1},  // 115
    {{2, {TK_BLANK, TK_SYMBOL}},                   {-1, {}},                               0,                        118},  // 116
    {{2, {TK_BLANK, TK_ANY}},                      {1, {TK_ANY}},                          SA_DELIVER,                -1},  // 117
    {{2, {TK_BLANK, TK_SYMBOL}},                   {-1, {}},                               SA_DELIVER,                -1},  // 118

    // The assignment test, run by mode-2 requests (119 to 136).  * Row 132 drops the comment:
    // the symbol below it has been delivered already, and a comment left on the stack would
    // make the next request (rows 2, 15, 37) deliver it a second time.
    {{2, {TK_SYMBOL, TK_EQUAL}},                   {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  // 119
    {{2, {TK_SYMBOL, TK_BLANK}},                   {-1, {}},                               SA_PULL,                  124},  // 120
    {{2, {TK_SYMBOL, TK_COMMENT}},                 {-1, {}},                               SA_PULL,                  129},  // 121
    {{2, {TK_SYMBOL, TK_COMMA}},                   {-1, {}},                               SA_PULL,                  133},  // 122
    {{2, {TK_SYMBOL, TK_ANY}},                     {-1, {}},                               SA_NO_DELIVERY,            -1},  // 123
    {{3, {TK_SYMBOL, TK_BLANK, TK_EQUAL}},         {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  // 124
    {{3, {TK_SYMBOL, TK_BLANK, TK_COMMA}},         {2, {TK_SYMBOL, TK_COMMA}},             SA_PULL,                  133},  // 125
    {{3, {TK_SYMBOL, TK_BLANK, TK_COMMENT}},       {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                  124},  // 126
    {{3, {TK_SYMBOL, TK_BLANK, TK_BLANK}},         {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                  124},  // 127
    {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}},           {-1, {}},                               SA_NO_DELIVERY,            -1},  // 128
    {{3, {TK_SYMBOL, TK_COMMENT, TK_EQUAL}},       {1, {TK_ASSIGN}},                       SA_DELIVER,                -1},  // 129
    {{3, {TK_SYMBOL, TK_COMMENT, TK_BLANK}},       {2, {TK_SYMBOL, TK_BLANK}},             SA_PULL,                  124},  // 130
    {{3, {TK_SYMBOL, TK_COMMENT, TK_COMMA}},       {2, {TK_SYMBOL, TK_COMMA}},             SA_PULL,                  133},  // 131
    {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}},         {2, {TK_SYMBOL, TK_ANY}},               SA_NO_DELIVERY,            -1},  // 132 *
    {{3, {TK_SYMBOL, TK_COMMA, TK_EOL}},           {1, {TK_SYMBOL}},                       SA_NEWLINE_PULL,          119},  // 133
    {{3, {TK_SYMBOL, TK_COMMA, TK_COMMENT}},       {2, {TK_SYMBOL, TK_COMMA}},             SA_PULL,                  133},  // 134
    {{3, {TK_SYMBOL, TK_COMMA, TK_BLANK}},         {2, {TK_SYMBOL, TK_COMMA}},             SA_PULL,                  133},  // 135
    {{3, {TK_SYMBOL, TK_COMMA, TK_ANY}},           {-1, {}},                               SA_NO_DELIVERY,            -1},  // 136
};
// clang-format on

// The row index of the rows above (see index_rows).
extern const RowIndex<scan_program_row_count> scan_program_index_table;

}  // namespace talpo
