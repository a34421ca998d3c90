// The program entry.
#include "driver/driver.h"

int main(int argc, char** argv) {
  // Both must outlive the run, which keeps only references to them.
  talpo::StdoutConsole console;
  talpo::ConsoleBeeper speaker;
  return talpo::talpo_main(argc, argv, console, speaker);
}
