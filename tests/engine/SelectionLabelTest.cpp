#include "engine/SelectionLabel.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

#include <ostream>

namespace norvex {
namespace {

struct LabelCase {
    Selection selection;
    std::string label;
};

// The label a case expects, for gtest's messages and the names ctest lists: by default
// gtest prints the case's bytes, some 300 characters that widened every line of the list.
void PrintTo(const LabelCase& labelCase, std::ostream* out)
{
    *out << labelCase.label;
}

class SelectionLabelTest : public testing::TestWithParam<LabelCase> {
protected:
    static void SetUpTestSuite() { FillTables(); }
};

// Every list's first and last item, the site code cut before its colon (also in the
// accented last site), and R whole, with one decimal and as 2.5.
INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionLabelTest,
    testing::Values(LabelCase{InitialSelection, "IIA \u00B7 1B \u00B7 S3 \u00B7 R 3.5 \u00B7 Q 1.20"},
                    LabelCase{{1, 1, 2, 0, "1.20", "0.01"}, "IIA \u00B7 1B \u00B7 S3 \u00B7 R 5 \u00B7 Q 1.20"},
                    LabelCase{{0, 0, 0, 15, "1.00", "1"}, "I \u00B7 1A \u00B7 S1 \u00B7 R 2.5 \u00B7 Q 1.00"},
                    LabelCase{{3, 3, 3, 20, "1.35", "0.5"}, "III \u00B7 3 \u00B7 S4 \u00B7 R 2 \u00B7 Q 1.35"},
                    LabelCase{{2, 2, 1, 8, "1.05", "0.1"}, "IIB \u00B7 2 \u00B7 S2 \u00B7 R 6 \u00B7 Q 1.05"}));

TEST_P(SelectionLabelTest, NamesTheSelectionShortly)
{
    EXPECT_EQ(SelectionLabel(GetParam().selection), GetParam().label);
}

} // namespace
} // namespace norvex
