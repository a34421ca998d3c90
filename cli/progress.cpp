// The progress line, redrawn in place with a carriage return; a pipe or a
// CI log never sees it.
#include "cli/progress.h"

#include <unistd.h>

#include <cstdio>

namespace talpo::cli {

namespace {

constexpr auto kDelay = std::chrono::milliseconds(500);   // a shorter run shows nothing
constexpr auto kPeriod = std::chrono::milliseconds(100);  // redraws at most this often

}  // namespace

Progress::Progress(bool wanted, std::size_t total)
    : enabled_(wanted && isatty(STDERR_FILENO) == 1),
      total_(total),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

void Progress::update(std::size_t done) {
  if (!enabled_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < kDelay || (shown_ && now - last_ < kPeriod)) return;
  last_ = now;
  const double rate = static_cast<double>(done) / seconds();
  std::fprintf(stderr, "\rtalpo-check: %zu of %zu files, %.0f files/s\x1b[K", done, total_, rate);
  std::fflush(stderr);
  shown_ = true;
}

void Progress::clear() {
  if (!shown_) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

double Progress::seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace talpo::cli
