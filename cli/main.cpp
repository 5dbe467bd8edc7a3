// norvex-table: the window's table and readout, for scripts and batch work.
#include "cli/Options.h"
#include "system/SystemReason.h"

#include "engine/Parameters.h"
#include "engine/Readout.h"
#include "engine/SpectralOrdinate.h"
#include "engine/StaadText.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// Writes the whole text; 0, or the errno of the failure: a table cut short must not look
// like success.
int WriteAll(const std::string& text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

// The options' texts are the lists' own, so they always convert, and the engine's own
// table always reads back as pairs.
std::string Output(const norvex::cli::Options& options)
{
    using namespace norvex;
    static_cast<void>(ReadParameters(options.selection));
    if (options.periods.empty()) {
        const std::string table = TableText(TableSweep(Parameters));
        return options.format == TableFormat::Staad ? StaadFileFromPage(table).value() : table;
    }
    std::string text;
    for (double period : options.periods)
        text += ReadoutText(period, SpectralOrdinate(period, Parameters)) + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // the table's CR LF must reach the file as written
    SetConsoleOutputCP(CP_UTF8); // the help's and the messages' accents, in a console window
#endif
    norvex::FillTables();
    norvex::cli::Options options;
    try {
        options = norvex::cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const norvex::cli::UsageError& error) {
        std::fprintf(stderr, "norvex-table: %s\n", error.what());
        return 2;
    }
    const std::string text = options.help ? norvex::cli::HelpText() : Output(options);
    if (const int error = WriteAll(text)) {
        std::fprintf(stderr, "norvex-table: écriture impossible sur la sortie standard : %s\n",
                     norvex::SystemReason(error).c_str());
        return 1;
    }
    return 0;
}
