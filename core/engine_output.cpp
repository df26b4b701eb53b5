#include "core/table.h"

// Created before the catalogue and the profiles (default priority), whatever
// order the linker gives the translation units.
__attribute__((init_priority(1000))) TextStream engineOutput;
