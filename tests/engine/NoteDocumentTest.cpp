// The calculation note as the engine writes it for both renderers: its blocks in reading order,
// the later pages only when there is something for them, and the JSON the page reads.
#include "engine/NoteDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvex {
namespace {

using Kind = NoteBlockKind;
using Rows = std::vector<std::vector<std::string>>;

// eta = sqrt(7 / 9) = 0.88191710368819686.
SpectrumParameters Spectrum(double A, double T2, double Q, double R)
{
    return {A, 0.15, T2, 0.88191710368819686, 7.0, Q, R, 0.01};
}

// IIA, 1B, S3, the first system, Q 1.20, the first infill: A 0.20, T2 0.50, R 3.5.
NoteSource Initial()
{
    const SpectrumParameters p = Spectrum(0.2, 0.5, 1.2, 3.5);
    return {
        {1, 1, 2, 0, 0}, p, std::nullopt, {"Tour « A »", "", "J. Dupont", "03/01/2027"}, {{"IIA · 1B · S3 · R 3.5 · Q 1.20", p}},
        "Enregistrer"};
}

std::vector<Kind> KindsOf(const NoteDocument& document)
{
    std::vector<Kind> kinds;
    for (const NoteBlock& block : document)
        kinds.push_back(block.kind);
    return kinds;
}

const std::vector<Kind> FirstPage = {Kind::Header, Kind::TitleBlock, Kind::Heading, Kind::Labelled, Kind::Heading,
                                     Kind::Values, Kind::Heading,    Kind::Ranges,  Kind::Chart,    Kind::Heading,
                                     Kind::Table,  Kind::Footnote,   Kind::Footnote};

TEST(NoteDocumentTest, FirstPageInReadingOrder)
{
    const NoteDocument document = WriteNoteDocument(Initial());
    ASSERT_EQ(KindsOf(document), FirstPage);
    EXPECT_EQ(document[0].texts,
              (std::vector<std::string>{"Spectre de réponse de calcul", "Norvex 1.00",
                                        "Accélération spectrale de calcul Sa/g en fonction de la période T"}));
    EXPECT_EQ(document[1].rows,
              (Rows{{"Projet", "Tour « A »"}, {"Ouvrage", ""}, {"Établi par", "J. Dupont"}, {"Date", "03/01/2027"}}));
    EXPECT_EQ(document[2].texts.front(), "1. Données");
    EXPECT_EQ(document[3].rows.front(), (std::vector<std::string>{"Zone sismique", "IIA"}));
    EXPECT_EQ(document[3].rows[4], (std::vector<std::string>{"Coefficient de comportement", "R = 3.5"}));
    EXPECT_EQ(document[5].rows[4], (std::vector<std::string>{"η", "0.8819", "correction d'amortissement, √(7 / (2 + ξ))"}));
    // 2.5 x 0.8819171 x 1.25 x 0.20 x 1.20 / 3.5 = 0.18898.
    EXPECT_EQ(document[7].rows[1],
              (std::vector<std::string>{"0.15 ≤ T < 0.50 s", "Sa/g = 2.5 × 0.8819 × 1.25 × 0.20 × 1.20 / 3.5 = 0.1890"}));
    EXPECT_EQ(document[7].rows[2], (std::vector<std::string>{"0.50 ≤ T ≤ 3.0 s", "Sa/g = 0.1890 × (0.50 / T)^{2/3}"}));
    // Nothing read out, nothing pinned: the chart's caption alone.
    EXPECT_EQ(document[8].texts, (std::vector<std::string>{"Sa/g en fonction de T (s), de 0 à 5 s.", "", ""}));
    EXPECT_TRUE(document[8].rows.empty());
    EXPECT_EQ(document[9].texts.front(), "4. Tableau au pas de 0.1 s");
    // 0 to 5 s at 0.1 s; at T = 0, 1.25 x 0.20 = 0.25.
    ASSERT_EQ(document[10].rows.size(), 51U);
    EXPECT_EQ(document[10].rows.front().front().substr(0, 5), "0.000");
    EXPECT_EQ(document[10].rows.front().front().substr(document[10].rows.front().front().size() - 5), "0.250");
    EXPECT_EQ(document[11].texts.front(),
              "Le tableau complet, au pas choisi, est le fichier texte enregistré par « Enregistrer ».");
    EXPECT_EQ(document[12].texts.front(),
              "Sa/g y est arrondi à deux chiffres significatifs, comme à la lecture ; la section 3 "
              "donne le palier à quatre décimales.");
}

TEST(NoteDocumentTest, ChartWithTheReadoutAndThePinnedCurves)
{
    NoteSource source = Initial();
    source.readoutPeriod = 0.43;
    // A pinned III curve: A 0.40 (twice), the same T2, R and Q, so twice the plateau: 0.3780.
    // At 0.43 s, on both plateaus, to two significant digits: 0.19 and 0.38.
    source.curves.push_back({"III · 1B · S3 · R 3.5 · Q 1.20", Spectrum(0.4, 0.5, 1.2, 3.5)});
    const NoteDocument document = WriteNoteDocument(source);
    ASSERT_EQ(KindsOf(document), FirstPage);
    const NoteBlock& chart = document[8];
    EXPECT_EQ(chart.texts[1], "Lecture au pointeur (T : Sa/g) : ( 0.430 : 0.190 )");
    EXPECT_EQ(chart.texts[2], "Courbes du graphique : la courbe bleue, puis les courbes épinglées.");
    EXPECT_EQ(chart.rows,
              (Rows{{"Courbe", "A", "R", "Q", "T1 (s)", "T2 (s)", "Sa/g à 0.430 s"},
                    {"IIA · 1B · S3 · R 3.5 · Q 1.20", "0.20", "3.5", "1.20", "0.15", "0.50", "0.190"},
                    {"III · 1B · S3 · R 3.5 · Q 1.20", "0.40", "3.5", "1.20", "0.15", "0.50", "0.380"}}));
}

TEST(NoteDocumentTest, StaticAndChecksPagesAreBlocksAfterTheirBreaks)
{
    NoteSource source = Initial();
    const SpectrumParameters p = Spectrum(0.2, 0.5, 1.0, 5);
    source.parameters = p;
    StaticInput input;
    input.structureCase = 1;
    input.height = 6;
    input.weight = 2200;
    input.levels = {{3, 1000}, {6, 1200}};
    input.y.modalShear = 40;
    source.staticMethod = ComputeStatic(input, p);
    source.modelChecks = {{"masse modale", {{"mode", "T (s)"}, {"1", "0.712"}}}};
    const NoteDocument document = WriteNoteDocument(source);

    std::vector<Kind> expected = FirstPage;
    // X: T CT, T, D, V, Ft and no check; Y: the same, then Vt's check and the factor.
    for (const Kind kind : {Kind::PageBreak, Kind::Header,  Kind::Heading,   Kind::Labelled, Kind::Heading,    Kind::Formula,
                            Kind::Formula,   Kind::Formula, Kind::Formula,   Kind::Formula,  Kind::Heading,    Kind::Formula,
                            Kind::Formula,   Kind::Formula, Kind::Formula,   Kind::Formula,  Kind::Check,      Kind::Factor,
                            Kind::Heading,   Kind::Levels,  Kind::PageBreak, Kind::Header,   Kind::TitleBlock, Kind::ResultTable})
        expected.push_back(kind);
    ASSERT_EQ(KindsOf(document), expected);
    const std::size_t at = FirstPage.size();
    EXPECT_EQ(document[at].texts.front(), "static");
    EXPECT_EQ(document[at + 1].texts.front(), "Méthode statique équivalente");
    EXPECT_EQ(document[at + 4].texts.front(), "2. Direction X");
    EXPECT_EQ(document[at + 10].texts.front(), "3. Direction Y");
    // T = 0.075 x 6^(3/4) = 0.288 <= T2: D = 2.205; V = 0.2 x 2.2047928 x 2200 / 5 = 194.02;
    // 0.8 x 194.02 / 40 = 3.880.
    EXPECT_EQ(document[at + 17].texts.front(), "Facteur des réponses modales : 0,8 V / Vt = 0.8 × 194.02 / 40.00 = 3.880");
    const NoteBlock& levels = document[at + 19];
    EXPECT_EQ(levels.texts[0], "Fi = (V − Ft) × Wi × hi / Σ Wj hj ;  Vk = Ft + Σ(i ≥ k) Fi");
    EXPECT_EQ(levels.texts[1], "… et %1 niveaux plus bas : le tableau entier par « Copier pour un tableur ».");
    // The top level first: F2 = 194.02 x 1200 x 6 / (1000 x 3 + 1200 x 6) = 136.96, so is V2.
    ASSERT_EQ(levels.rows.size(), 3U);
    EXPECT_EQ(levels.rows[1], (std::vector<std::string>{"2", "6.00", "1200.00", "136.96", "136.96", "136.96", "136.96"}));
    EXPECT_EQ(levels.rows[2].front(), "1");

    EXPECT_EQ(document[at + 20].texts.front(), "checks");
    EXPECT_EQ(document[at + 21].texts[2],
              "Résultats de l'analyse modale : masse modale, déplacements latéraux (δk = R × δek, R = 5) et effet P-Δ");
    EXPECT_EQ(document[at + 22].rows, document[1].rows);
    EXPECT_EQ(document[at + 23].texts, (std::vector<std::string>{"masse modale", "masse modale (suite)"}));
    EXPECT_EQ(document[at + 23].rows, (Rows{{"mode", "T (s)"}, {"1", "0.712"}}));
}

// Quotes, backslashes and control characters typed in the title block stay text.
TEST(NoteDocumentTest, JsonKeepsEveryTypedCharacter)
{
    NoteSource source = Initial();
    source.titleBlock[1] = "Bloc \"B\"\\2\t\n";
    const std::string json = NoteDocumentJson(WriteNoteDocument(source));
    EXPECT_TRUE(
        json.starts_with("[\n{\"kind\":\"header\",\"texts\":[\"Spectre de réponse de calcul\",\"Norvex 1.00\",\"Accélération"));
    EXPECT_NE(json.find("{\"kind\":\"titleBlock\",\"texts\":[],\"rows\":[[\"Projet\",\"Tour « A »\"],[\"Ouvrage\",\"Bloc "
                        "\\\"B\\\"\\\\2\\u0009\\u000a\"],"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"kind\":\"footnote\",\"texts\":[\"Sa/g y est arrondi"), std::string::npos);
    EXPECT_TRUE(json.ends_with("décimales.\"],\"rows\":[]}\n]\n"));
}

} // namespace
} // namespace norvex
