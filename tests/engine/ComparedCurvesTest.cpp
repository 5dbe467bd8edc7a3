// The chart's curves compared: side by side for a spreadsheet, and listed in the note.
#include "engine/LabelledSpectrum.h"
#include "engine/NoteText.h"
#include "engine/PagePairs.h"
#include "engine/Parameters.h"
#include "engine/SpreadsheetText.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace norvex {
namespace {

class ComparedCurvesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { FillTables(); }

    static LabelledSpectrum Spectrum(const Selection& selection)
    {
        const Result<LabelledSpectrum> spectrum = LabelledSpectrumOf(selection);
        EXPECT_FALSE(spectrum.failed()) << spectrum.message();
        return spectrum.value();
    }
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, at)) {
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    parts.push_back(text.substr(at));
    return parts;
}

// Each column is the curve's own table at the step, as "Copier pour un tableur" copies it
// from the text page: the same periods and ordinates, with a decimal comma.
TEST_F(ComparedCurvesTest, SpreadsheetColumnsAreEachCurvesTable)
{
    struct Case {
        std::vector<Selection> selections;
        std::string_view step;
    };
    const std::vector<Case> cases = {
        {{InitialSelection}, "1"},
        {{InitialSelection, {3, 0, 3, 6, "1.35", "0.01"}, {0, 3, 0, 15, "1.00", "0.01"}}, "0.5"},
        {{{2, 2, 1, 8, "1.05", "0.1"},
          {3, 3, 3, 20, "1.35", "1"},
          InitialSelection,
          {1, 0, 2, 0, "1.20", "1"},
          {0, 0, 0, 19, "1.10", "1"},
          {3, 1, 1, 4, "1.25", "1"}},
         "0.01"},
        {{InitialSelection, {3, 0, 3, 6, "1.35", "0.01"}}, "0.05"},
    };
    for (const Case& c : cases) {
        std::vector<LabelledSpectrum> curves;
        for (Selection selection : c.selections) {
            selection.stepText = c.step;
            curves.push_back(Spectrum(selection));
        }
        const double step = curves.front().parameters.TableStep;
        std::vector<std::string> rows = Split(CurvesSpreadsheetText(curves, step), '\n');
        ASSERT_EQ(rows.back(), "") << "every row ends with a line end";
        rows.pop_back();

        std::string header = std::string(CurvesPeriodCaption);
        for (const LabelledSpectrum& curve : curves)
            header += '\t' + curve.label;
        EXPECT_EQ(rows.front(), header);
        for (std::size_t column = 0; column < curves.size(); ++column) {
            const std::string table = TableText(TableSweep(curves[column].parameters));
            const std::vector<std::string> pairs = Split(SpreadsheetText(ReadPagePairs(table).value()), '\n');
            ASSERT_EQ(rows.size(), pairs.size()) << "a header and one row per table line, step " << c.step;
            for (std::size_t row = 1; row < rows.size(); ++row) {
                const std::vector<std::string> cells = Split(rows[row], '\t');
                const std::vector<std::string> pair = Split(pairs[row - 1], '\t');
                ASSERT_EQ(cells.size(), curves.size() + 1) << rows[row];
                EXPECT_EQ(cells[0], pair[0]) << "row " << row << ", step " << c.step;
                EXPECT_EQ(cells[column + 1], pair[1]) << curves[column].label << ", row " << row;
            }
        }
    }
}

// A curve compared is read into its own record: the one on screen stays as it was.
TEST_F(ComparedCurvesTest, LabelledSpectrumLeavesTheScreensParametersAlone)
{
    ASSERT_FALSE(ReadParameters(InitialSelection).failed());
    const SpectrumParameters before = Parameters;
    const LabelledSpectrum other = Spectrum({3, 0, 3, 6, "1.35", "0.1"});
    EXPECT_EQ(other.label, "III \u00B7 1A \u00B7 S4 \u00B7 R 2 \u00B7 Q 1.35");
    EXPECT_EQ(other.parameters.A, 0.40);
    EXPECT_EQ(other.parameters.T2, 0.70);
    EXPECT_EQ(other.parameters.TableStep, 0.1);
    EXPECT_EQ(Parameters.A, before.A);
    EXPECT_EQ(Parameters.T2, before.T2);
    EXPECT_EQ(Parameters.TableStep, before.TableStep);

    const Result<LabelledSpectrum> refused = LabelledSpectrumOf({1, 1, 2, 1, "1,20", "0.01"});
    EXPECT_TRUE(refused.failed());
    EXPECT_FALSE(refused.message().empty());
    EXPECT_EQ(Parameters.Q, before.Q);
}

// The note lists the curves only when some are pinned; Sa/g only once read out, written as
// the readout writes it, and a dash left of the spectrum.
TEST_F(ComparedCurvesTest, NoteListsEveryCurveWithItsValues)
{
    const LabelledSpectrum live = Spectrum(InitialSelection);
    const LabelledSpectrum pinned = Spectrum({3, 0, 3, 6, "1.35", "0.01"});
    EXPECT_TRUE(NoteCurves({live}, 1.0).rows.empty());
    EXPECT_TRUE(NoteCurves({live}, 1.0).columns.empty());

    const NoteCurveTable unread = NoteCurves({live, pinned}, std::nullopt);
    EXPECT_EQ(unread.columns, (std::vector<std::string>{"Courbe", "A", "R", "Q", "T1 (s)", "T2 (s)"}));
    ASSERT_EQ(unread.rows.size(), 2u);
    EXPECT_EQ(unread.rows[0], (std::vector<std::string>{live.label, "0.20", "3.5", "1.20", "0.15", "0.50"}));
    EXPECT_EQ(unread.rows[1], (std::vector<std::string>{pinned.label, "0.40", "2.0", "1.35", "0.15", "0.70"}));

    const NoteCurveTable read = NoteCurves({live, pinned}, 1.0);
    EXPECT_EQ(read.columns.back(), "Sa/g à 1.000 s");
    EXPECT_EQ(read.rows[0].back(), "0.120"); // norvex-table --at 1
    EXPECT_EQ(read.rows[1].back(), "0.590"); // norvex-table --zone III --group 1A --site S4 --system 6 --q 1.35 --at 1
    EXPECT_EQ(NoteCurves({live, pinned}, -0.5).rows[1].back(), "—");
}

TEST(NoteDateTextTest, DayMonthYearWithTwoDigits)
{
    EXPECT_EQ(NoteDateText(2026, 12, 14), "14/12/2026");
    EXPECT_EQ(NoteDateText(2027, 1, 5), "05/01/2027");
    EXPECT_EQ(NoteDateText(2030, 10, 31), "31/10/2030");
}

} // namespace
} // namespace norvex
