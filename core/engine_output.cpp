#include "core/engine_output.h"

// Constant-initialised, so it exists before any other object's constructor
// runs, whatever order the linker gives the translation units.
constinit EngineOutput engineOutput;
