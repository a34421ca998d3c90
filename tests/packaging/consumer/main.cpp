// Checks two programs held in memory with the installed library: one clean,
// one with a syntax error.
#include <talpo/check.h>

#include <cstdio>

int main() {
  talpo::Checker checker;
  const talpo::CheckResult clean =
      checker.check_memory("clean.rexx", "/* greeting */\nsay 'hello'\n");
  const talpo::CheckResult broken =
      checker.check_memory("broken.rexx", "/* broken */\nif 1 > 0\n  say 'x'\n");
  std::printf("clean: outcome %d\nbroken: outcome %d, message %d at %lld:%d\n",
              static_cast<int>(clean.outcome), static_cast<int>(broken.outcome),
              broken.message_number, static_cast<long long>(broken.position.line),
              static_cast<int>(broken.position.column));
  const bool right = clean.outcome == talpo::Outcome::complete &&
                     broken.outcome == talpo::Outcome::syntax_error && broken.message_number != 0 &&
                     broken.position.line > 0;
  return right ? 0 : 1;
}
