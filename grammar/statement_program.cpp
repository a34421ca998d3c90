// The statement program: the REXX grammar as the statement machine runs it.
// One row per line: pattern (count, codes from the deepest entry to the top),
// replacement (count: -1 keep, 0 delete, else the codes pushed), action, next
// (-1 fall through, -2 return, N goto, -N call).  Actions: 2101 request,
// 2102 request at a clause start, 2103 assignment test, 3000 and above a
// message, other codes an action routine.
#include "grammar/statement_program.h"

namespace talpo {

constexpr ProductionRow statement_program_rows[512] = {
    // pattern                                 replacement                        action next
    // Clause loop (rows 0 to 6)
    {{1, {TK_ANY}},                          {-1, {}},                          2102,    -1},  //   0 request, clause start
    {{2, {TK_BOTTOM, TK_EOF}},               {-1, {}},                          2004,    -1},  //   1 program complete
    {{2, {TK_ANY, TK_EOF}},                  {-1, {}},                          2017,    -1},  //   2 end of file in open block
    {{1, {TK_ANY}},                          {-1, {}},                          0,       -7},  //   3
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           0,        0},  //   4
    {{1, {NT_DONE}},                         {0, {}},                           0,        1},  //   5
    {{1, {TK_ANY}},                          {-1, {}},                          4001,    -1},  //   6 message

    // Clause subroutine (rows 7 to 15)
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  //   7
    {{1, {TK_LABEL}},                        {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  //   8
    {{1, {TK_ASSIGN}},                       {0, {}},                           2101,    11},  //   9 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,       14},  //  10
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  //  11
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  //  12
    {{1, {TK_ANY}},                          {-1, {}},                          4101,    -1},  //  13 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2003,    -1},  //  14 keyword lookup
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,       11},  //  15

    // Keyword dispatch (rows 16 to 40)
    {{1, {KW_ADDRESS}},                      {0, {}},                           2101,   106},  //  16 request
    {{1, {KW_ARG}},                          {0, {}},                           2101,   122},  //  17 request
    {{1, {KW_CALL}},                         {0, {}},                           2101,   141},  //  18 request
    {{1, {KW_DO}},                           {1, {NT_DO}},                      2101,   174},  //  19 request
    {{1, {KW_DROP}},                         {0, {}},                           2101,   260},  //  20 request
    {{1, {KW_END}},                          {0, {}},                           2101,   273},  //  21 request
    {{1, {KW_EXIT}},                         {0, {}},                           2101,   286},  //  22 request
    {{1, {KW_IF}},                           {1, {NT_IF}},                      2101,   291},  //  23 request
    {{1, {KW_INTERPRET}},                    {0, {}},                           2101,   332},  //  24 request
    {{1, {KW_ITERATE}},                      {0, {}},                           2101,   336},  //  25 request
    {{1, {KW_LEAVE}},                        {0, {}},                           2101,   336},  //  26 request
    {{1, {KW_NOP}},                          {0, {}},                           2101,   343},  //  27 request
    {{1, {KW_NUMERIC}},                      {0, {}},                           2101,   346},  //  28 request
    {{1, {KW_OPTIONS}},                      {0, {}},                           2101,   367},  //  29 request
    {{1, {KW_PARSE}},                        {0, {}},                           2101,   371},  //  30 request
    {{1, {KW_PROCEDURE}},                    {0, {}},                           2101,   389},  //  31 request
    {{1, {KW_PULL}},                         {0, {}},                           2101,   122},  //  32 request
    {{1, {KW_PUSH}},                         {0, {}},                           2101,   395},  //  33 request
    {{1, {KW_QUEUE}},                        {0, {}},                           2101,   399},  //  34 request
    {{1, {KW_RETURN}},                       {0, {}},                           2101,   403},  //  35 request
    {{1, {KW_SAY}},                          {0, {}},                           2101,   408},  //  36 request
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  2101,   413},  //  37 request
    {{1, {KW_SIGNAL}},                       {0, {}},                           2101,   467},  //  38 request
    {{1, {KW_TRACE}},                        {0, {}},                           2101,   500},  //  39 request
    {{1, {TK_ANY}},                          {-1, {}},                          3032,    -1},  //  40 message

    // Expression subroutine: or, and, comparison levels (rows 41 to 55)
    {{1, {TK_ANY}},                          {-1, {}},                          2031,    -1},  //  41 start of expression
    {{1, {TK_EOL}},                          {-1, {}},                          4102,    -1},  //  42 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -47},  //  43
    {{2, {NT_OR, TK_OR}},                    {0, {}},                           2101,    42},  //  44 request
    {{2, {NT_OR, TK_ANY}},                   {2, {NT_EXPR, TK_ANY}},            2014,    -2},  //  45 end of expression
    {{1, {TK_ANY}},                          {-1, {}},                          3101,    -1},  //  46 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -51},  //  47
    {{2, {NT_AND, TK_AND}},                  {0, {}},                           2101,    47},  //  48 request
    {{2, {NT_AND, TK_ANY}},                  {2, {NT_OR, TK_ANY}},              0,       -2},  //  49
    {{1, {TK_ANY}},                          {-1, {}},                          3102,    -1},  //  50 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -56},  //  51
    {{2, {NT_COMPARE, TK_COMPARE}},          {0, {}},                           2101,    51},  //  52 request
    {{2, {NT_COMPARE, TK_EQUAL}},            {0, {}},                           2101,    51},  //  53 request
    {{2, {NT_COMPARE, TK_ANY}},              {2, {NT_AND, TK_ANY}},             0,       -2},  //  54
    {{1, {TK_ANY}},                          {-1, {}},                          3103,    -1},  //  55 message

    // Expression subroutine: concatenation, additive, multiplicative, power levels (rows 56 to 77)
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -66},  //  56
    {{2, {NT_CONCAT, TK_CONCAT}},            {0, {}},                           2101,    56},  //  57 request
    {{2, {NT_CONCAT, TK_BLANK}},             {0, {}},                           2101,    56},  //  58 request
    {{2, {NT_CONCAT, TK_SYMBOL}},            {1, {TK_SYMBOL}},                  0,       56},  //  59
    {{2, {NT_CONCAT, TK_STRING}},            {1, {TK_STRING}},                  0,       56},  //  60
    {{2, {NT_CONCAT, TK_NUMBER}},            {1, {TK_NUMBER}},                  0,       56},  //  61
    {{2, {NT_CONCAT, TK_INTEGER}},           {1, {TK_NUMBER}},                  0,       56},  //  62
    {{2, {NT_CONCAT, TK_FUNCTION}},          {1, {TK_FUNCTION}},                0,       56},  //  63
    {{2, {NT_CONCAT, TK_ANY}},               {2, {NT_COMPARE, TK_ANY}},         0,       -2},  //  64
    {{1, {TK_ANY}},                          {-1, {}},                          3104,    -1},  //  65 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -70},  //  66
    {{2, {NT_ADD, TK_ADDOP}},                {0, {}},                           2101,    66},  //  67 request
    {{2, {NT_ADD, TK_ANY}},                  {2, {NT_CONCAT, TK_ANY}},          0,       -2},  //  68
    {{1, {TK_ANY}},                          {-1, {}},                          3105,    -1},  //  69 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -74},  //  70
    {{2, {NT_MULT, TK_MULOP}},               {0, {}},                           2101,    70},  //  71 request
    {{2, {NT_MULT, TK_ANY}},                 {2, {NT_ADD, TK_ANY}},             0,       -2},  //  72
    {{1, {TK_ANY}},                          {-1, {}},                          3106,    -1},  //  73 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -78},  //  74
    {{2, {NT_POWER, TK_POWER}},              {0, {}},                           2101,    74},  //  75 request
    {{2, {NT_POWER, TK_ANY}},                {2, {NT_MULT, TK_ANY}},            0,       -2},  //  76
    {{1, {TK_ANY}},                          {-1, {}},                          3107,    -1},  //  77 message

    // Expression subroutine: prefix level, primary, function call, term (rows 78 to 105)
    {{1, {TK_NOT}},                          {-1, {}},                          2101,    78},  //  78 request
    {{1, {TK_ADDOP}},                        {-1, {}},                          2101,    78},  //  79 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -85},  //  80
    {{3, {TK_NOT, NT_PREFIX, TK_ANY}},       {2, {NT_PREFIX, TK_ANY}},          0,       81},  //  81
    {{3, {TK_ADDOP, NT_PREFIX, TK_ANY}},     {2, {NT_PREFIX, TK_ANY}},          0,       81},  //  82
    {{2, {NT_PREFIX, TK_ANY}},               {2, {NT_POWER, TK_ANY}},           0,       -2},  //  83
    {{1, {TK_ANY}},                          {-1, {}},                          3108,    -1},  //  84 message
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,       89},  //  85
    {{1, {TK_FUNCTION}},                     {-1, {}},                          2101,    92},  //  86 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,     -101},  //  87
    {{2, {NT_TERM, TK_ANY}},                 {2, {NT_PREFIX, TK_ANY}},          0,       -2},  //  88
    {{1, {TK_ANY}},                          {-1, {}},                          2101,   -41},  //  89 request
    {{3, {TK_LPAREN, NT_EXPR, TK_RPAREN}},   {1, {NT_PREFIX}},                  2101,    -2},  //  90 request
    {{1, {TK_ANY}},                          {-1, {}},                          3010,    -1},  //  91 message
    {{1, {TK_ANY}},                          {-1, {}},                          2035,    -1},  //  92 enter function call
    {{2, {TK_FUNCTION, TK_RPAREN}},          {1, {NT_PREFIX}},                  2101,   100},  //  93 request
    {{2, {TK_FUNCTION, TK_COMMA}},           {1, {TK_FUNCTION}},                2009,    99},  //  94 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  //  95
    {{3, {TK_FUNCTION, NT_EXPR, TK_RPAREN}}, {1, {NT_PREFIX}},                  2101,   100},  //  96 request
    {{2, {NT_EXPR, TK_COMMA}},               {0, {}},                           2009,    99},  //  97 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          3005,    -1},  //  98 message
    {{1, {TK_ANY}},                          {-1, {}},                          2101,    93},  //  99 request
    {{1, {TK_ANY}},                          {-1, {}},                          2036,    -2},  // 100 leave function call
    {{1, {TK_SYMBOL}},                       {1, {NT_TERM}},                    2101,    -2},  // 101 request
    {{1, {TK_STRING}},                       {1, {NT_TERM}},                    2101,    -2},  // 102 request
    {{1, {TK_NUMBER}},                       {1, {NT_TERM}},                    2101,    -2},  // 103 request
    {{1, {TK_INTEGER}},                      {1, {NT_TERM}},                    2101,    -2},  // 104 request
    {{1, {TK_ANY}},                          {-1, {}},                          3110,    -1},  // 105 message

    // ADDRESS (rows 106 to 121)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 106 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 107
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,      114},  // 108
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2006,    -1},  // 109 VALUE
    {{1, {SK_VALUE}},                        {0, {}},                           2101,   117},  // 110 request
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   117},  // 111 request
    {{1, {TK_STRING}},                       {0, {}},                           2101,   117},  // 112 request
    {{1, {TK_ANY}},                          {-1, {}},                          3007,    -1},  // 113 message
    {{1, {TK_ANY}},                          {-1, {}},                          2101,   -41},  // 114 request
    {{3, {TK_LPAREN, NT_EXPR, TK_RPAREN}},   {1, {NT_CLAUSE}},                  2101,    -2},  // 115 request
    {{1, {TK_ANY}},                          {-1, {}},                          3010,    -1},  // 116 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,   117},  // 117 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 118
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 119
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 120
    {{1, {TK_ANY}},                          {-1, {}},                          3011,    -1},  // 121 message

    // Parsing template of ARG, PULL and PARSE (rows 122 to 140)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 122 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 123
    {{1, {TK_PERIOD}},                       {0, {}},                           2101,   122},  // 124 request
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   122},  // 125 request
    {{1, {TK_STRING}},                       {0, {}},                           2101,   122},  // 126 request
    {{1, {TK_INTEGER}},                      {0, {}},                           2101,   122},  // 127 request
    {{1, {TK_LPAREN}},                       {-1, {}},                          0,      133},  // 128
    {{1, {TK_COMMA}},                        {0, {}},                           2101,   122},  // 129 request
    {{1, {TK_ADDOP}},                        {-1, {}},                          2101,   136},  // 130 request
    {{1, {TK_EQUAL}},                        {-1, {}},                          2101,   136},  // 131 request
    {{1, {TK_ANY}},                          {-1, {}},                          3012,    -1},  // 132 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 133
    {{2, {NT_EXPR, TK_ANY}},                 {1, {TK_ANY}},                     0,      122},  // 134
    {{1, {TK_ANY}},                          {-1, {}},                          4104,    -1},  // 135 message
    {{2, {TK_ADDOP, TK_INTEGER}},            {0, {}},                           2101,   122},  // 136 request
    {{2, {TK_ADDOP, TK_LPAREN}},             {1, {TK_LPAREN}},                  0,      133},  // 137
    {{2, {TK_EQUAL, TK_INTEGER}},            {0, {}},                           2101,   122},  // 138 request
    {{2, {TK_EQUAL, TK_LPAREN}},             {1, {TK_LPAREN}},                  0,      133},  // 139
    {{1, {TK_ANY}},                          {-1, {}},                          3008,    -1},  // 140 message

    // CALL (rows 141 to 173)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 141 request
    {{1, {TK_EOL}},                          {-1, {}},                          3013,    -1},  // 142 message
    {{1, {TK_STRING}},                       {0, {}},                           2101,   149},  // 143 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2007,    -1},  // 144 OFF, ON
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   149},  // 145 request
    {{1, {SK_OFF}},                          {0, {}},                           2101,   158},  // 146 request
    {{1, {SK_ON}},                           {0, {}},                           2101,   162},  // 147 request
    {{1, {TK_ANY}},                          {-1, {}},                          3014,    -1},  // 148 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 149 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 150
    {{1, {TK_ANY}},                          {-1, {}},                          2008,    -1},  // 151 reset argument count
    {{1, {TK_COMMA}},                        {0, {}},                           2009,   157},  // 152 count argument
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 153
    {{2, {NT_EXPR, TK_COMMA}},               {0, {}},                           2009,   157},  // 154 count argument
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 155
    {{1, {TK_ANY}},                          {-1, {}},                          3017,    -1},  // 156 message
    {{1, {TK_ANY}},                          {-1, {}},                          2101,   152},  // 157 request
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 158 request
    {{1, {TK_ANY}},                          {-1, {}},                          2010,    -1},  // 159 CALL condition
    {{1, {SK_CALL_CONDITION}},               {1, {NT_CLAUSE}},                  2101,    -2},  // 160 request
    {{1, {TK_ANY}},                          {-1, {}},                          3015,    -1},  // 161 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 162 request
    {{1, {TK_ANY}},                          {-1, {}},                          2010,    -1},  // 163 CALL condition
    {{1, {SK_CALL_CONDITION}},               {0, {}},                           2101,   166},  // 164 request
    {{1, {TK_ANY}},                          {-1, {}},                          3016,    -1},  // 165 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 166 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 167
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2011,    -1},  // 168 NAME
    {{1, {TK_SYMBOL}},                       {-1, {}},                          3019,    -1},  // 169 message
    {{1, {SK_NAME}},                         {0, {}},                           2101,    -1},  // 170 request
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 171 request
    {{1, {TK_SYMBOL}},                       {1, {NT_CLAUSE}},                  2101,    -2},  // 172 request
    {{1, {TK_ANY}},                          {-1, {}},                          3020,    -1},  // 173 message

    // DO: header start, FOREVER, WHILE, UNTIL, repetition (rows 174 to 199)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 174 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 175
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2012,    -1},  // 176 FOREVER, WHILE, UNTIL
    {{1, {SK_FOREVER}},                      {0, {}},                           2101,   186},  // 177 request
    {{1, {SK_WHILE}},                        {0, {}},                           2101,   193},  // 178 request
    {{1, {SK_UNTIL}},                        {0, {}},                           2101,   193},  // 179 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,      197},  // 180
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 181 loop expression context
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 182 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 183 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 184
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 185 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 186 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 187
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 188 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2012,    -1},  // 189 FOREVER, WHILE, UNTIL
    {{1, {SK_WHILE}},                        {0, {}},                           2101,   193},  // 190 request
    {{1, {SK_UNTIL}},                        {0, {}},                           2101,   193},  // 191 request
    {{1, {TK_ANY}},                          {-1, {}},                          3031,    -1},  // 192 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 193 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 194 loop expression context
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 195
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 196 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2103,    -1},  // 197 assignment test
    {{2, {TK_SYMBOL, TK_ASSIGN}},            {0, {}},                           2015,   200},  // 198 store control variable name
    {{1, {TK_SYMBOL}},                       {-1, {}},                          0,      181},  // 199

    // DO: loop header after the control variable (rows 200 to 259)
    {{1, {TK_ANY}},                          {-1, {}},                          2101,    -1},  // 200 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 201 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           2101,   209},  // 202 request
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           2101,   217},  // 203 request
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           2101,   225},  // 204 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 205 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 206 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 207
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 208 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 209 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 210 loop expression context
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           2101,   240},  // 211 request
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           2101,   233},  // 212 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 213 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 214 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 215
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 216 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 217 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 218 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           2101,   240},  // 219 request
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           2101,   247},  // 220 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 221 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 222 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 223
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 224 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 225 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 226 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           2101,   233},  // 227 request
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           2101,   247},  // 228 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 229 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 230 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 231
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 232 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 233 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 234 loop expression context
    {{2, {NT_EXPR, SK_BY}},                  {0, {}},                           2101,   254},  // 235 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 236 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 237 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 238
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 239 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 240 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 241 loop expression context
    {{2, {NT_EXPR, SK_FOR}},                 {0, {}},                           2101,   254},  // 242 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 243 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 244 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 245
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 246 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 247 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 248 loop expression context
    {{2, {NT_EXPR, SK_TO}},                  {0, {}},                           2101,   254},  // 249 request
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 250 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 251 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 252
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 253 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 254 request
    {{1, {TK_ANY}},                          {-1, {}},                          2013,   -41},  // 255 loop expression context
    {{2, {NT_EXPR, SK_WHILE}},               {0, {}},                           2101,   193},  // 256 request
    {{2, {NT_EXPR, SK_UNTIL}},               {0, {}},                           2101,   193},  // 257 request
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 258
    {{1, {TK_ANY}},                          {-1, {}},                          3022,    -1},  // 259 message

    // DROP, and the name list of PROCEDURE EXPOSE (rows 260 to 272)
    {{1, {TK_EOL}},                          {-1, {}},                          3025,    -1},  // 260 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 261 request
    {{1, {TK_LPAREN}},                       {0, {}},                           2101,   269},  // 262 request
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   265},  // 263 request
    {{1, {TK_ANY}},                          {-1, {}},                          3025,    -1},  // 264 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 265 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 266
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   265},  // 267 request
    {{1, {TK_ANY}},                          {-1, {}},                          3025,    -1},  // 268 message
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   271},  // 269 request
    {{1, {TK_ANY}},                          {-1, {}},                          3006,    -1},  // 270 message
    {{1, {TK_RPAREN}},                       {1, {NT_CLAUSE}},                  2101,    -2},  // 271 request
    {{1, {TK_ANY}},                          {-1, {}},                          3009,    -1},  // 272 message

    // END (rows 273 to 285)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 273 request
    {{1, {TK_EOL}},                          {0, {}},                           0,      279},  // 274
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2101,   277},  // 275 request
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 276 message
    {{3, {NT_DO, TK_SYMBOL, TK_EOL}},        {1, {NT_DO}},                      2016,   279},  // 277 check END name
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 278 message
    {{2, {NT_IF, NT_DO}},                    {1, {NT_IF}},                      2102,   310},  // 279 request, clause start
    {{2, {SK_ELSE, NT_DO}},                  {3, {SK_ELSE, NT_CLAUSE, TK_EOL}}, 0,      326},  // 280
    {{2, {SK_WHEN, NT_DO}},                  {1, {SK_WHEN}},                    2101,   439},  // 281 request
    {{2, {SK_OTHERWISE, NT_DO}},             {0, {}},                           2101,   455},  // 282 request
    {{2, {NT_SELECT, SK_OTHERWISE}},         {2, {NT_CLAUSE, TK_EOL}},          0,      461},  // 283
    {{1, {NT_DO}},                           {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 284
    {{1, {TK_ANY}},                          {-1, {}},                          3023,    -1},  // 285 message

    // EXIT (rows 286 to 290)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 286 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 287
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 288
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 289
    {{1, {TK_ANY}},                          {-1, {}},                          4003,    -1},  // 290 message

    // IF, THEN and ELSE (rows 291 to 331)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 291 request
    {{1, {TK_ANY}},                          {-1, {}},                          2018,   -41},  // 292 condition context
    {{2, {NT_EXPR, SK_THEN}},                {0, {}},                           2102,   301},  // 293 request, clause start
    {{2, {NT_EXPR, TK_EOL}},                 {0, {}},                           2101,   297},  // 294 request
    {{2, {NT_EXPR, TK_ANY}},                 {-1, {}},                          3024,    -1},  // 295 message
    {{1, {TK_ANY}},                          {-1, {}},                          4105,    -1},  // 296 message
    {{1, {TK_EOL}},                          {0, {}},                           2101,   297},  // 297 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2020,    -1},  // 298 THEN
    {{1, {SK_THEN}},                         {0, {}},                           2102,   301},  // 299 request, clause start
    {{1, {TK_ANY}},                          {-1, {}},                          3024,    -1},  // 300 message
    {{1, {TK_BLANK}},                        {0, {}},                           2102,    -1},  // 301 request, clause start
    {{1, {TK_EOL}},                          {0, {}},                           2102,   301},  // 302 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2024,    -1},  // 303 DO, IF, SELECT
    {{1, {KW_DO}},                           {1, {NT_DO}},                      2101,   174},  // 304 request
    {{1, {KW_IF}},                           {1, {NT_IF}},                      2101,   291},  // 305 request
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  2101,   413},  // 306 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,       -7},  // 307
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           2102,   310},  // 308 request, clause start
    {{1, {TK_ANY}},                          {-1, {}},                          4004,    -1},  // 309 message
    {{1, {TK_BLANK}},                        {0, {}},                           2102,    -1},  // 310 request, clause start
    {{1, {TK_EOL}},                          {0, {}},                           2102,   310},  // 311 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2021,    -1},  // 312 ELSE
    {{2, {NT_IF, SK_ELSE}},                  {1, {SK_ELSE}},                    2102,   319},  // 313 request, clause start
    {{2, {NT_IF, TK_ANY}},                   {1, {TK_ANY}},                     0,      313},  // 314
    {{2, {SK_ELSE, TK_ANY}},                 {1, {TK_ANY}},                     0,      313},  // 315
    {{2, {SK_WHEN, TK_ANY}},                 {-1, {}},                          0,      439},  // 316
    {{2, {SK_OTHERWISE, TK_ANY}},            {1, {TK_ANY}},                     0,      455},  // 317
    {{1, {TK_ANY}},                          {2, {TK_ANY, NT_DONE}},            0,       -2},  // 318
    {{1, {TK_BLANK}},                        {0, {}},                           2102,    -1},  // 319 request, clause start
    {{1, {TK_EOL}},                          {0, {}},                           2102,   319},  // 320 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2024,    -1},  // 321 DO, IF, SELECT
    {{1, {KW_DO}},                           {1, {NT_DO}},                      2101,   174},  // 322 request
    {{1, {KW_IF}},                           {1, {NT_IF}},                      2101,   291},  // 323 request
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  2101,   413},  // 324 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,       -7},  // 325
    {{3, {SK_ELSE, NT_CLAUSE, TK_EOL}},      {2, {NT_CLAUSE, TK_EOL}},          0,      326},  // 326
    {{3, {SK_WHEN, NT_CLAUSE, TK_EOL}},      {1, {SK_WHEN}},                    2101,   439},  // 327 request
    {{3, {NT_IF, NT_CLAUSE, TK_EOL}},        {1, {NT_IF}},                      2102,   310},  // 328 request, clause start
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           2101,   455},  // 329 request
    {{2, {NT_CLAUSE, TK_EOL}},               {-1, {}},                          0,       -2},  // 330
    {{1, {TK_ANY}},                          {-1, {}},                          4005,    -1},  // 331 message

    // INTERPRET (rows 332 to 335)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 332 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 333
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 334
    {{1, {TK_ANY}},                          {-1, {}},                          4006,    -1},  // 335 message

    // ITERATE and LEAVE (rows 336 to 342)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 336 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 337
    {{1, {TK_SYMBOL}},                       {0, {}},                           2023,   340},  // 338 check loop name
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 339 message
    {{1, {TK_ANY}},                          {-1, {}},                          2101,    -1},  // 340 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 341
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 342 message

    // NOP (rows 343 to 345)
    {{1, {TK_BLANK}},                        {1, {TK_BLANK}},                   2101,    -1},  // 343 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 344
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 345 message

    // NUMERIC (rows 346 to 366)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 346 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2025,    -1},  // 347 DIGITS, FORM, FUZZ
    {{1, {SK_DIGITS}},                       {0, {}},                           2101,   352},  // 348 request
    {{1, {SK_FORM}},                         {0, {}},                           2101,   357},  // 349 request
    {{1, {SK_FUZZ}},                         {0, {}},                           2101,   352},  // 350 request
    {{1, {TK_ANY}},                          {-1, {}},                          4007,    -1},  // 351 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 352 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 353
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 354
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 355
    {{1, {TK_ANY}},                          {-1, {}},                          4008,    -1},  // 356 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 357 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 358
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2026,    -1},  // 359 ENGINEERING, SCIENTIFIC, VALUE
    {{1, {SK_ENGINEERING}},                  {1, {NT_CLAUSE}},                  2101,    -2},  // 360 request
    {{1, {SK_SCIENTIFIC}},                   {1, {NT_CLAUSE}},                  2101,    -2},  // 361 request
    {{1, {SK_VALUE}},                        {0, {}},                           2101,   363},  // 362 request
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 363 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 364
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 365
    {{1, {TK_ANY}},                          {-1, {}},                          4009,    -1},  // 366 message

    // OPTIONS (rows 367 to 370)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 367 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 368
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 369
    {{1, {TK_ANY}},                          {-1, {}},                          4010,    -1},  // 370 message

    // PARSE (rows 371 to 388)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 371 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2027,    -1},  // 372 PARSE source
    {{1, {SK_UPPER}},                        {0, {}},                           2101,   387},  // 373 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2027,    -1},  // 374 PARSE source
    {{1, {SK_ARG}},                          {0, {}},                           2101,   122},  // 375 request
    {{1, {SK_LINEIN}},                       {0, {}},                           2101,   122},  // 376 request
    {{1, {SK_PULL}},                         {0, {}},                           2101,   122},  // 377 request
    {{1, {SK_SOURCE}},                       {0, {}},                           2101,   122},  // 378 request
    {{1, {SK_VALUE}},                        {0, {}},                           2101,   383},  // 379 request
    {{1, {SK_VAR}},                          {0, {}},                           2101,   122},  // 380 request
    {{1, {SK_VERSION}},                      {0, {}},                           2101,   122},  // 381 request
    {{1, {TK_ANY}},                          {-1, {}},                          4011,    -1},  // 382 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 383 request
    {{1, {TK_ANY}},                          {-1, {}},                          2028,   -41},  // 384 PARSE VALUE context
    {{2, {NT_EXPR, SK_WITH}},                {0, {}},                           2101,   122},  // 385 request
    {{1, {TK_ANY}},                          {-1, {}},                          4012,    -1},  // 386 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,   374},  // 387 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      374},  // 388

    // PROCEDURE (rows 389 to 394)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 389 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 390
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2032,    -1},  // 391 EXPOSE
    {{1, {SK_EXPOSE}},                       {0, {}},                           0,      394},  // 392
    {{1, {TK_ANY}},                          {-1, {}},                          4013,    -1},  // 393 message
    {{1, {TK_ANY}},                          {-1, {}},                          2101,   261},  // 394 request

    // PUSH (rows 395 to 398)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 395 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 396
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 397
    {{1, {TK_ANY}},                          {-1, {}},                          4014,    -1},  // 398 message

    // QUEUE (rows 399 to 402)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 399 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 400
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 401
    {{1, {TK_ANY}},                          {-1, {}},                          4015,    -1},  // 402 message

    // RETURN (rows 403 to 407)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 403 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 404
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 405
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 406
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 407 message

    // SAY (rows 408 to 412)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 408 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 409
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 410
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 411
    {{1, {TK_ANY}},                          {-1, {}},                          4016,    -1},  // 412 message

    // SELECT, WHEN, OTHERWISE and the SELECT's END (rows 413 to 466)
    {{1, {TK_EOL}},                          {0, {}},                           2101,   415},  // 413 request
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 414 message
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2022,    -1},  // 415 WHEN, OTHERWISE, END
    {{1, {SK_WHEN}},                         {-1, {}},                          2101,   418},  // 416 request
    {{1, {TK_ANY}},                          {-1, {}},                          3026,    -1},  // 417 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 418 request
    {{1, {TK_ANY}},                          {-1, {}},                          2018,   -41},  // 419 condition context
    {{2, {NT_EXPR, SK_THEN}},                {0, {}},                           2102,   428},  // 420 request, clause start
    {{2, {NT_EXPR, TK_EOL}},                 {0, {}},                           2101,   424},  // 421 request
    {{2, {NT_EXPR, TK_ANY}},                 {-1, {}},                          3024,    -1},  // 422 message
    {{1, {TK_ANY}},                          {-1, {}},                          4106,    -1},  // 423 message
    {{1, {TK_EOL}},                          {0, {}},                           2101,   424},  // 424 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2020,    -1},  // 425 THEN
    {{1, {SK_THEN}},                         {0, {}},                           2102,   428},  // 426 request, clause start
    {{1, {TK_ANY}},                          {-1, {}},                          3024,    -1},  // 427 message
    {{1, {TK_BLANK}},                        {0, {}},                           2102,    -1},  // 428 request, clause start
    {{1, {TK_EOL}},                          {0, {}},                           2102,   428},  // 429 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2037,    -1},  // 430 DO, IF, SELECT, WHEN, THEN, OTHERWISE
    {{1, {KW_DO}},                           {1, {NT_DO}},                      2101,   174},  // 431 request
    {{1, {KW_IF}},                           {1, {NT_IF}},                      2101,   291},  // 432 request
    {{1, {KW_SELECT}},                       {1, {NT_SELECT}},                  2101,   413},  // 433 request
    {{1, {SK_WHEN}},                         {-1, {}},                          3030,    -1},  // 434 message
    {{1, {SK_OTHERWISE}},                    {-1, {}},                          3030,    -1},  // 435 message
    {{1, {TK_ANY}},                          {-1, {}},                          0,       -7},  // 436
    {{2, {NT_CLAUSE, TK_EOL}},               {0, {}},                           2101,   439},  // 437 request
    {{1, {TK_ANY}},                          {-1, {}},                          4017,    -1},  // 438 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 439 request
    {{1, {TK_EOL}},                          {0, {}},                           2101,   439},  // 440 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2022,    -1},  // 441 WHEN, OTHERWISE, END
    {{2, {SK_WHEN, SK_WHEN}},                {1, {SK_WHEN}},                    2101,   418},  // 442 request
    {{2, {SK_WHEN, SK_OTHERWISE}},           {1, {SK_OTHERWISE}},               2102,   446},  // 443 request, clause start
    {{3, {NT_SELECT, SK_WHEN, KW_END}},      {1, {NT_CLAUSE}},                  2101,   459},  // 444 request
    {{1, {TK_ANY}},                          {-1, {}},                          3027,    -1},  // 445 message
    {{1, {TK_BLANK}},                        {0, {}},                           2102,    -1},  // 446 request, clause start
    {{1, {TK_EOL}},                          {0, {}},                           2102,   446},  // 447 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2038,    -1},  // 448 DO, IF, SELECT, END
    {{2, {SK_OTHERWISE, KW_DO}},             {2, {SK_OTHERWISE, NT_DO}},        2101,   174},  // 449 request
    {{2, {SK_OTHERWISE, KW_IF}},             {2, {SK_OTHERWISE, NT_IF}},        2101,   291},  // 450 request
    {{2, {SK_OTHERWISE, KW_SELECT}},         {2, {SK_OTHERWISE, NT_SELECT}},    2101,   413},  // 451 request
    {{3, {NT_SELECT, SK_OTHERWISE, KW_END}}, {1, {NT_CLAUSE}},                  2101,   459},  // 452 request
    {{2, {SK_OTHERWISE, TK_ANY}},            {-1, {}},                          0,       -7},  // 453
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           2101,    -1},  // 454 request
    {{1, {TK_EOL}},                          {0, {}},                           2102,   455},  // 455 request, clause start
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2022,    -1},  // 456 WHEN, OTHERWISE, END
    {{2, {NT_SELECT, KW_END}},               {1, {NT_CLAUSE}},                  2101,   459},  // 457 request
    {{1, {TK_ANY}},                          {-1, {}},                          4018,    -1},  // 458 message
    {{1, {TK_EOL}},                          {-1, {}},                          0,      461},  // 459
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 460 message
    {{3, {NT_IF, NT_CLAUSE, TK_EOL}},        {1, {NT_IF}},                      2102,   310},  // 461 request, clause start
    {{3, {SK_ELSE, NT_CLAUSE, TK_EOL}},      {2, {NT_CLAUSE, TK_EOL}},          0,      461},  // 462
    {{3, {SK_WHEN, NT_CLAUSE, TK_EOL}},      {1, {SK_WHEN}},                    2101,   439},  // 463 request
    {{3, {SK_OTHERWISE, NT_CLAUSE, TK_EOL}}, {0, {}},                           2101,   455},  // 464 request
    {{2, {NT_CLAUSE, TK_EOL}},               {-1, {}},                          0,       -2},  // 465
    {{1, {TK_ANY}},                          {-1, {}},                          3027,    -1},  // 466 message

    // SIGNAL (rows 467 to 499)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 467 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2029,    -1},  // 468 OFF, ON, VALUE
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   474},  // 469 request
    {{1, {SK_ON}},                           {0, {}},                           2101,   477},  // 470 request
    {{1, {SK_OFF}},                          {0, {}},                           2101,   481},  // 471 request
    {{1, {SK_VALUE}},                        {0, {}},                           2101,   485},  // 472 request
    {{1, {TK_ANY}},                          {-1, {}},                          4019,    -1},  // 473 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 474 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 475
    {{1, {TK_ANY}},                          {-1, {}},                          3021,    -1},  // 476 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 477 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2030,    -1},  // 478 SIGNAL condition
    {{1, {SK_SIGNAL_CONDITION}},             {0, {}},                           2101,   489},  // 479 request
    {{1, {TK_ANY}},                          {-1, {}},                          4022,    -1},  // 480 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 481 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2030,    -1},  // 482 SIGNAL condition
    {{1, {SK_SIGNAL_CONDITION}},             {0, {}},                           2101,   474},  // 483 request
    {{1, {TK_ANY}},                          {-1, {}},                          4022,    -1},  // 484 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 485 request
    {{1, {TK_ANY}},                          {-1, {}},                          0,      -41},  // 486
    {{2, {NT_EXPR, TK_ANY}},                 {2, {NT_CLAUSE, TK_ANY}},          0,       -2},  // 487
    {{1, {TK_ANY}},                          {-1, {}},                          4023,    -1},  // 488 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 489 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 490
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2011,    -1},  // 491 NAME
    {{1, {SK_NAME}},                         {0, {}},                           2101,   494},  // 492 request
    {{1, {TK_ANY}},                          {-1, {}},                          4024,    -1},  // 493 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 494 request
    {{1, {TK_SYMBOL}},                       {0, {}},                           2101,   497},  // 495 request
    {{1, {TK_ANY}},                          {-1, {}},                          4025,    -1},  // 496 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 497 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 498
    {{1, {TK_ANY}},                          {-1, {}},                          4026,    -1},  // 499 message

    // TRACE (rows 500 to 511)
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 500 request
    {{1, {TK_EOL}},                          {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 501
    {{1, {TK_INTEGER}},                      {1, {NT_CLAUSE}},                  2101,    -2},  // 502 request
    {{1, {TK_STRING}},                       {1, {NT_CLAUSE}},                  2101,    -2},  // 503 request
    {{1, {TK_SYMBOL}},                       {-1, {}},                          2005,    -1},  // 504 VALUE or trace setting
    {{1, {SK_TRACE_SETTING}},                {1, {NT_CLAUSE}},                  2101,    -2},  // 505 request
    {{1, {SK_VALUE}},                        {-1, {}},                          2101,   508},  // 506 request
    {{1, {TK_ANY}},                          {-1, {}},                          3029,    -1},  // 507 message
    {{1, {TK_BLANK}},                        {0, {}},                           2101,    -1},  // 508 request
    {{2, {SK_VALUE, TK_ANY}},                {1, {TK_ANY}},                     0,      -41},  // 509
    {{2, {NT_EXPR, TK_EOL}},                 {2, {NT_CLAUSE, TK_EOL}},          0,       -2},  // 510
    {{1, {TK_ANY}},                          {-1, {}},                          4028,    -1},  // 511 message
};

const ProductionRow* const statement_program = statement_program_rows;

constexpr bool never(int16_t) { return false; }
constexpr RowIndex<512> statement_program_index_table = index_rows(statement_program_rows, never);
const RowIndexLine* const statement_program_index = statement_program_index_table.first_candidate;

static_assert(program_targets_valid(statement_program_rows), "statement program jumps outside itself");

}  // namespace talpo
