// Long use of the main window: `norvex_soak [iterations [seed]]`. Fails when a saved table
// differs from the table tool's, or when resident memory still grows in both quarters of
// the second half.
#include "soak/ResidentMemory.h"
#include "soak/TableTool.h"
#include "soak/WindowSoak.h"
#include "ui/Norvex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <optional>

using namespace norvex;

namespace {

constexpr int DefaultIterations = 600;
constexpr unsigned DefaultSeed = 5;

int Argument(const QStringList& arguments, int index, int fallback)
{
    bool ok = false;
    const int value = arguments.value(index).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

void PrintMemory(const char* when, const std::optional<qint64>& kilobytes)
{
    if (kilobytes)
        std::printf("resident memory %s: %lld kB\n", when, static_cast<long long>(*kilobytes));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int iterations = Argument(arguments, 1, DefaultIterations);
    const auto seed = static_cast<unsigned>(Argument(arguments, 2, DefaultSeed));

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    TableTool tool(QStringLiteral(NORVEX_TABLE_TOOL));
    WindowSoak soak(form, tool, seed);

    // Resident memory at the half, three quarters and end of the run.
    const std::array<int, 3> checkpoints = {iterations / 2, iterations * 3 / 4, iterations};
    std::array<std::optional<qint64>, 3> memory;
    QElapsedTimer clock;
    clock.start();
    try {
        for (int i = 1; i <= iterations; ++i) {
            soak.Step();
            QCoreApplication::processEvents(); // the window repaints, as between user actions
            for (std::size_t c = 0; c < checkpoints.size(); ++c) {
                if (i == checkpoints[c])
                    memory[c] = ResidentKilobytes();
            }
            if (i % std::max(1, iterations / 10) == 0) // the trend, for a long run's report
                PrintMemory(qPrintable(QStringLiteral("at iteration %1").arg(i)), ResidentKilobytes());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak (seed %u) failed: %s\n", seed, error.what());
        return 1;
    }

    std::printf("%d iterations (seed %u) in %.1f s: %d saves checked, %d runs of norvex-table\n", iterations, seed,
                clock.elapsed() / 1000.0, soak.Saves(), tool.Runs());
    if (!memory[0] || !memory[1] || !memory[2]) {
        std::printf("resident memory not available here: not checked\n");
        return 0;
    }
    const qint64 thirdQuarter = *memory[1] - *memory[0];
    const qint64 fourthQuarter = *memory[2] - *memory[1];
    std::printf("resident memory at the half %lld kB, at the end %lld kB; growth %lld kB then %lld kB\n",
                static_cast<long long>(*memory[0]), static_cast<long long>(*memory[2]), static_cast<long long>(thirdQuarter),
                static_cast<long long>(fourthQuarter));
#ifdef NORVEX_SOAK_CHECKS_MEMORY
    // The allocator takes a megabyte or a few in one step now and then, even late in a run;
    // a leak grows in both quarters. A copy of the text page's document leaked at each
    // selection change goes well past this in the short run; smaller leaks need the long one.
    constexpr qint64 AllowedGrowthKilobytes = 1024;
    if (std::min(thirdQuarter, fourthQuarter) > AllowedGrowthKilobytes) {
        std::fprintf(stderr, "resident memory still grows in both last quarters (allowed %lld kB in one)\n",
                     static_cast<long long>(AllowedGrowthKilobytes));
        return 1;
    }
#endif
    return 0;
}
