#include "core/table.h"

// Constant-initialised, so it exists before any other object's constructor
// runs, whatever order the linker gives the translation units.
constinit TextStream engineOutput;
