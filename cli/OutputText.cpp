#include "cli/OutputText.h"

#include "engine/Parameters.h"
#include "engine/Readout.h"
#include "engine/SpectralOrdinate.h"
#include "engine/StaadText.h"
#include "engine/Sweeps.h"

namespace norvex::cli {

std::string OutputText(const Options& options)
{
    ReadParameters(options.selection);
    if (options.periods.empty()) {
        const std::string table = TableText(TableSweep(Parameters));
        // The engine's own table always reads back as pairs.
        return options.format == TableFormat::Staad ? StaadFileFromPage(table).text : table;
    }
    std::string text;
    for (double period : options.periods)
        text += ReadoutText(period, SpectralOrdinate(period, Parameters)) + "\n";
    return text;
}

} // namespace norvex::cli
