// The speaker: a tone at a frequency, silence, and a wait.
#pragma once

#include <string>
#include <vector>

namespace talpo {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void tone_on(int hertz) = 0;
  virtual void tone_off() = 0;
  virtual void wait_ms(int milliseconds) = 0;
};

// Makes no sound and never waits.
class SilentSpeaker final : public Speaker {
 public:
  void tone_on(int) override {}
  void tone_off() override {}
  void wait_ms(int) override {}
};

// The console beeper, when this process may drive it; otherwise silent and
// without waits, so that a check never sleeps when no sound can be made.
class ConsoleBeeper final : public Speaker {
 public:
  ConsoleBeeper();
  ConsoleBeeper(const ConsoleBeeper&) = delete;
  ConsoleBeeper& operator=(const ConsoleBeeper&) = delete;
  ~ConsoleBeeper() override;
  void tone_on(int hertz) override;
  void tone_off() override;
  void wait_ms(int milliseconds) override;

 private:
  int fd_ = -1;
};

// Records every operation as text ("on 200", "wait 300", "off"); for tests.
class RecordingSpeaker final : public Speaker {
 public:
  void tone_on(int hertz) override { log.push_back("on " + std::to_string(hertz)); }
  void tone_off() override { log.push_back("off"); }
  void wait_ms(int milliseconds) override { log.push_back("wait " + std::to_string(milliseconds)); }
  std::vector<std::string> log;
};

}  // namespace talpo
