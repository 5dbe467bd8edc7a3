#include "Agreement.h"
#include "engine/Parameters.h"
#include "engine/Selections.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace norvex::reference {
namespace {

// A parameter record's bytes: equal records give equal sweeps.
using RecordBytes = std::array<unsigned char, sizeof(SpectrumParameters)>;

struct BytesLess {
    bool operator()(const RecordBytes& a, const RecordBytes& b) const { return std::memcmp(a.data(), b.data(), a.size()) < 0; }
};

RecordBytes Bytes(const SpectrumParameters& p)
{
    return std::bit_cast<RecordBytes>(p);
}

// The curve does not depend on the table step.
RecordBytes CurveBytes(SpectrumParameters p)
{
    p.TableStep = 0;
    return Bytes(p);
}

// Every period and ordinate either sweep gives for any choice in the lists, each distinct
// double once, in increasing order.
class SweptValues {
public:
    SweptValues()
    {
        FillTables();
        // The sweeps depend on the parameter record alone, so a record met before is not
        // swept again (several zones and groups share A, several systems share R).
        std::set<RecordBytes, BytesLess> plotted;
        std::set<RecordBytes, BytesLess> tabulated;
        for (int zone = 0; zone < ZoneCount; ++zone)
            for (int group = 0; group < GroupCount; ++group)
                for (int site = 0; site < SiteCount; ++site)
                    for (int system = 0; system < SystemCount; ++system)
                        for (const auto quality : QualityItems)
                            for (const auto step : StepItems) {
                                EXPECT_FALSE(ReadParameters({zone, group, site, system, quality, step}).failed());
                                ++selections;
                                if (tabulated.insert(Bytes(Parameters)).second)
                                    Collect(Parameters.TableStep, TableSweep(Parameters));
                                if (plotted.insert(CurveBytes(Parameters)).second)
                                    Collect(PlotStep, PlotSweep(Parameters));
                            }
        for (const auto& [step, sweep] : periodsByStep_) {
            for (const CurvePoint& point : sweep)
                values.push_back(point.period);
        }
        // On raw pointers: the unoptimised sanitizer build sorts several times faster.
        std::sort(values.data(), values.data() + values.size());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }

    int selections = 0;
    int sweeps = 0;
    int points = 0;
    std::vector<double> values;

private:
    void Collect(double step, const std::vector<CurvePoint>& sweep)
    {
        ++sweeps;
        points += static_cast<int>(sweep.size());
        // Periods come from the step alone: every sweep at a step must repeat the first.
        const auto [known, first] = periodsByStep_.try_emplace(step, sweep);
        if (!first) {
            const bool samePeriods = std::ranges::equal(sweep, known->second, {}, &CurvePoint::period, &CurvePoint::period);
            EXPECT_TRUE(samePeriods) << "periods at step " << step;
        }
        // A plateau repeats its ordinate; one copy is enough.
        for (std::size_t i = 0; i < sweep.size(); ++i) {
            if (i == 0 || sweep[i].ordinate != sweep[i - 1].ordinate)
                values.push_back(sweep[i].ordinate);
        }
    }

    std::map<double, std::vector<CurvePoint>> periodsByStep_;
};

TEST(FixedTextSweepsTest, EverySweptPeriodAndOrdinateAgreesWithReference)
{
    const SweptValues swept;
    testing::Test::RecordProperty("selections", swept.selections);
    testing::Test::RecordProperty("sweeps", swept.sweeps);
    testing::Test::RecordProperty("points", swept.points);
    testing::Test::RecordProperty("distinctValues", static_cast<int>(swept.values.size()));
    EXPECT_EQ(swept.selections,
              ZoneCount * GroupCount * SiteCount * SystemCount * static_cast<int>(QualityItems.size() * StepItems.size()));
    std::size_t referenceComparisons = 0;
    for (const Format format : {PeriodFormat, OrdinateFormat})
        referenceComparisons += ExpectSortedAgree(swept.values, format);
    testing::Test::RecordProperty("referenceComparisons", static_cast<int>(referenceComparisons));
}

} // namespace
} // namespace norvex::reference
