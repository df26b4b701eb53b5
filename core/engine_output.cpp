#include "core/table.h"

std::ostringstream engineOutput;
