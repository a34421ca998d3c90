// Which engine a run uses.  The reference engine walks the rows one by one
// as the tables read; the compiled engine runs the same programs compiled
// into C++ at build time (check/compiled_programs.h).
#pragma once

#include <cstdint>

namespace talpo {

enum class Engine : int8_t { reference, compiled };

}  // namespace talpo
