/*
 * Checks FixedText against a reference that formats the value's exact decimal expansion, and words
 * any mismatch so the value can be reproduced. Each sweep passes its comparisons to a Tally, which
 * raises a single test failure at the end however many disagree. Both sweeps return the number of
 * comparisons made.
 */
#include "Agreement.h"

#include "ExactDecimal.h"
#include "ReferenceFixedText.h"
#include "engine/FixedText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <utility>

namespace norvex::reference {
namespace {

// Counts the comparisons and disagreements of one check, keeping the first disagreement.
class Tally {
public:
    void Note(const testing::AssertionResult& agrees)
    {
        ++comparisons_;
        // The short circuit counts failures only, and the post-increment is zero just once, so
        // later messages are dropped.
        if (!agrees && disagreements_++ == 0)
            first_ = agrees.message();
    }

    std::size_t Report() const
    {
        EXPECT_EQ(disagreements_, 0u) << "out of " << comparisons_ << " comparisons; first: " << first_;
        return comparisons_;
    }

private:
    std::size_t comparisons_ = 0;
    std::size_t disagreements_ = 0;
    std::string first_;
};

// `exact` is the value's expansion, worked out once for all the formats it is printed in.
testing::AssertionResult Agrees(double value, const Decimal& exact, Format format)
{
    const std::string actual = FixedText(value, format.significant, format.decimals);
    const std::string expected = ReferenceFixedText(std::signbit(value), exact, format.significant, format.decimals);
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "FixedText(" << Describe(value) << ", " << format.significant << ", " << format.decimals
                                       << ") is \"" << actual << "\", the exact reference gives \"" << expected << "\"";
}

} // namespace

std::string Describe(double value)
{
    std::ostringstream text;
    // The classic locale keeps digit grouping out of the numbers.
    text.imbue(std::locale::classic());
    const Decimal exact = ExactDecimal(value);
    // The sign is written separately, so negative zero shows; std::dec undoes std::hex before the
    // exponent.
    text << "bits 0x" << std::hex << std::bit_cast<std::uint64_t>(value) << " = " << std::hexfloat << value << " = "
         << (std::signbit(value) ? "-" : "") << "0." << exact.digits << "e" << std::dec << exact.exponent;
    return text.str();
}

testing::AssertionResult AgreesWithReference(double value, Format format)
{
    return Agrees(value, ExactDecimal(value), format);
}

std::size_t ExpectAllAgree(std::span<const double> values, std::span<const Format> formats)
{
    Tally tally;
    for (const double value : values) {
        // Expanded once per value, outside the format loop.
        const Decimal exact = ExactDecimal(value);
        for (const Format format : formats)
            tally.Note(Agrees(value, exact, format));
    }
    return tally.Report();
}

// Compares only both ends of each run of equal text. Correct rounding never decreases as the value
// grows, so when both ends match the reference, everything between must too. Texts "1", "1", "2"
// cost four comparisons, the last value being checked twice.
std::size_t ExpectSortedAgree(std::span<const double> ascending, Format format)
{
    EXPECT_TRUE(std::ranges::is_sorted(ascending));
    EXPECT_TRUE(ascending.empty() || !std::signbit(ascending.front()));
    Tally tally;
    std::string runText;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        std::string text = FixedText(ascending[i], format.significant, format.decimals);
        if (i == 0 || text != runText) {
            if (i > 0)
                tally.Note(AgreesWithReference(ascending[i - 1], format));
            tally.Note(AgreesWithReference(ascending[i], format));
            runText = std::move(text);
        }
    }
    // Closes the last run, which no change of text ends.
    if (!ascending.empty())
        tally.Note(AgreesWithReference(ascending.back(), format));
    return tally.Report();
}

} // namespace norvex::reference
