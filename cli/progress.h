// The live progress line on standard error: files done of the total and the
// rate, shown only on a terminal and only once a run has taken half a second.
#pragma once

#include <chrono>
#include <cstddef>

namespace talpo::cli {

class Progress {
 public:
  Progress(bool wanted, std::size_t total);
  // Draws the line anew when it is due.
  void update(std::size_t done);
  // Takes the line off the screen, before other output or at the end.
  void clear();
  double seconds() const;

 private:
  bool enabled_;
  bool shown_ = false;
  std::size_t total_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace talpo::cli
