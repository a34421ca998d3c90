// talpo_generate BYTES FILE: writes a valid generated REXX program of at
// least BYTES bytes, for the side-by-side comparison script.
#include <cstdio>
#include <cstdlib>

#include "rexx_generator.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: talpo_generate BYTES FILE\n");
    return 2;
  }
  return talpo::bench::write_generated_rexx(argv[2], std::strtoull(argv[1], nullptr, 10)) ? 0 : 1;
}
