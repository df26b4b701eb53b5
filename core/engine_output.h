#pragma once
// The report lines the engines append to: cells as text, numbers in plain
// decimal. Only the engines and the report builder touch it; the builder
// takes the lines out as report rows, so no text is written and read back.
#include <cstddef>

#include "core/table.h"

class EngineOutput {
  public:
    Table& lines() { return lines_; }
    // Empties the lines and keeps the buffer for the next run.
    void clear() { lines_.clear(); }
    // Takes back every line after the first count.
    void truncate(std::size_t count) { lines_.resize(count); }

  private:
    Table lines_;
};

extern EngineOutput engineOutput;
