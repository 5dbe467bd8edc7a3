// Prints the page's module of the numbers it shares with the engine's exports: each enumeration
// of PageBoundary.h as a frozen object of its named values, and as the type of those values,
// so that the page's type check refuses a number the engine does not know.
#include "web/engine/PageBoundary.h"

#include <array>
#include <cstddef>
#include <iostream>
#include <string_view>

namespace {

template <typename Enumeration, std::size_t Count>
void PrintEnumeration(std::string_view name, const std::array<norvex::web::Enumerator<Enumeration>, Count>& values)
{
    std::cout << "\nexport const " << name << " = Object.freeze(/** @type {const} */ ({";
    for (const auto& [valueName, value] : values)
        std::cout << "\n    " << valueName << ": " << static_cast<int>(value) << ',';
    std::cout << "\n}));\n/** @typedef {(typeof " << name << ")[keyof typeof " << name << "]} " << name << " */\n";
}

} // namespace

int main()
{
    using namespace norvex::web;
    std::cout << "// The numbers the page shares with the engine, printed by norvex-page-boundary from\n"
                 "// web/engine/PageBoundary.h at each build of the site: they change there.\n";
    PrintEnumeration("Outcome", OutcomeNames);
    PrintEnumeration("List", ListNames);
    PrintEnumeration("ReadoutKey", ReadoutKeyNames);
    PrintEnumeration("TableFormat", TableFormatNames);
    PrintEnumeration("Direction", DirectionNames);
    PrintEnumeration("DecimalSeparator", DecimalSeparatorNames);
    return std::cout.flush() ? 0 : 1;
}
