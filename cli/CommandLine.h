#pragma once

#include <string>
#include <vector>

namespace norvex::cli {

// The program's arguments after its name, in UTF-8. On Windows they are read from the wide
// command line: `argv` holds them in the ANSI code page, where "é" is one byte and a character
// outside it is already lost.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

} // namespace norvex::cli
