#include "FixedTextExamples.h"
#include "Agreement.h"
#include "ReferenceFixedText.h"
#include "engine/FixedText.h"

#include <gtest/gtest.h>

namespace norvex::reference {
namespace {

// The hand-worked texts hold both for the engine and for the reference, which is what
// lets the reference judge everything else.
TEST(FixedTextExamplesTest, EngineAndReferenceGiveTheHandWorkedTexts)
{
    for (const FixedTextExample& e : FixedTextExamples) {
        SCOPED_TRACE(Describe(e.value) + " (" + std::to_string(e.significant) + ", " + std::to_string(e.decimals) + ")");
        EXPECT_EQ(FixedText(e.value, e.significant, e.decimals), e.expected);
        EXPECT_EQ(ReferenceFixedText(e.value, e.significant, e.decimals), e.expected);
    }
}

} // namespace
} // namespace norvex::reference
