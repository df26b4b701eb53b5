#pragma once
// The checks of the file names on a command line, made before anything is
// read or written, so that a command never destroys its own input.
#include <string>
#include <string_view>
#include <vector>

#include "core/refusal.h"

// The UTF-8 argument as a path; a name that cannot be converted fails with
// failure (FileName or Read for an input, Write for an output).
std::u16string pathArgument(const std::string& argument, RefusalRule failure);

// The -o name as a path. Throws UsageError when it does not end in extension
// (any letter case), the refusal Write when it cannot name a file, and
// SameFile when it names one of the inputs, through a link too.
std::u16string checkedOutputPath(const std::string& output, std::u16string_view extension,
                                 const std::vector<std::string>& inputs);
