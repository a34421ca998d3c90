// Placeholder until the source reader lands.
#include "lexer/source_reader.h"

#include "driver/run.h"

namespace talpo {

void close_source(Run&) {}

}  // namespace talpo
