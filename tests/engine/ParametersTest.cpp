#include "engine/Parameters.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"
#include "engine/TextToFloat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norvex {
namespace {

class ParametersTest : public testing::Test {
protected:
    static void SetUpTestSuite() { FillTables(); }
};

TEST_F(ParametersTest, InitialSelectionGivesTheDocumentedRecord)
{
    ReadParameters(InitialSelection);
    EXPECT_EQ(Parameters.A, 0.20);
    EXPECT_EQ(Parameters.T1, 0.15);
    EXPECT_EQ(Parameters.T2, 0.50);
    EXPECT_EQ(Parameters.R, 3.5);
    EXPECT_EQ(Parameters.Q, 1.2);
    EXPECT_EQ(Parameters.Xi, 7.0);
    EXPECT_NEAR(Parameters.Eta, 0.8819171, 1e-7);
    EXPECT_EQ(Parameters.Eta, static_cast<double>(std::sqrt(7.0L / 9.0L)));
    EXPECT_EQ(Parameters.TableStep, PlotStep);
}

TEST_F(ParametersTest, EveryFieldIsReplacedFromTheSelection)
{
    ReadParameters(InitialSelection);
    ReadParameters({3, 0, 3, 15, "1.35", "0.5"});
    EXPECT_EQ(Parameters.A, 0.40);
    EXPECT_EQ(Parameters.T2, 0.70);
    EXPECT_EQ(Parameters.R, 2.5);
    EXPECT_EQ(Parameters.Q, 1.35);
    EXPECT_EQ(Parameters.TableStep, 0.5);
    EXPECT_EQ(Parameters.Xi, 7.0);
}

TEST_F(ParametersTest, ListTextsConvertToTheNearestDouble)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.00", 1.0}, {"1.05", 1.05}, {"1.15", 1.15}, {"1.35", 1.35}, {"0.05", 0.05}, {"0.01", 0.01}, {"1", 1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
}

TEST_F(ParametersTest, TextThatIsNotANumberRaisesTheConversionMessage)
{
    for (const char* text : {"", "1,20", "abc", "1.2x", " 1.2", "inf", "nan", "1e999"}) {
        try {
            TextToFloat(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("'") + text + "' n'est pas une valeur en virgule flottante correcte");
        }
    }
}

TEST_F(ParametersTest, FailedConversionStopsReadingAtThatField)
{
    ReadParameters(InitialSelection);
    const SpectrumParameters before = Parameters;

    // Q is read first: nothing of the record changes.
    EXPECT_THROW(ReadParameters({3, 0, 3, 8, "x", "1"}), ConvertError);
    EXPECT_EQ(Parameters.A, before.A);
    EXPECT_EQ(Parameters.R, before.R);
    EXPECT_EQ(Parameters.TableStep, before.TableStep);

    // The step is read last: everything before it is already replaced.
    EXPECT_THROW(ReadParameters({3, 0, 3, 8, "1.00", "y"}), ConvertError);
    EXPECT_EQ(Parameters.A, 0.40);
    EXPECT_EQ(Parameters.R, 6);
    EXPECT_EQ(Parameters.TableStep, before.TableStep);
}

} // namespace
} // namespace norvex
