// The run object now lives in the core; kept so that older includes still
// build.
#pragma once

#include "engine/run.h"
