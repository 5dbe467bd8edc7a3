#pragma once

#include "engine/Selections.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace norvex::cli {

// A command line that cannot be run; what() is the one-line message for stderr.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    Selection selection = InitialSelection;
    std::vector<double> periods; // --at, in the order given
    bool help = false;
};

Options ParseOptions(const std::vector<std::string>& arguments);

std::string HelpText();

} // namespace norvex::cli
