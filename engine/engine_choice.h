// Which engine a run uses.  The reference walks the rows one by one as the
// tables read; the fast engine runs the same programs compiled into C++
// (engine/compiled_programs.h).
#pragma once

#include <cstdint>

namespace talpo {

enum class Engine : int8_t { reference, fast };

struct FastEngine {
  Engine choice = Engine::fast;
};

}  // namespace talpo
