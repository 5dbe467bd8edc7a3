#pragma once

#include "cli/Options.h"

#include <string>

namespace norvex::cli {

// What norvex-table writes on stdout for options that are not the help: the table in its
// format, or one readout line per --at period.
std::string OutputText(const Options& options);

} // namespace norvex::cli
