// The main window's study: what it shows, saved as a study file and shown again from one.
#include "ui/Norvex.h"

#include "engine/StudyLink.h"

#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/save/SaveFile.h"
#include "ui/studyfile/StudyFile.h"
#include "ui/study/StaticMethodWindow.h"
#include "ui/studyfile/StudyNotices.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Utf8Text.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QSignalBlocker>

#include <algorithm>

namespace norvex {
namespace {

constexpr std::size_t MaxPins = PinnedCurves::MaxCount;

} // namespace

// The title block as the page's address keeps it: nothing while it is as it starts,
// else every field, so that the note of that day prints again.
Study TForm1::CurrentStudy() const
{
    Study study{{RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), RadioGroup3->itemIndex(), ComboBox2->currentIndex(),
                 ComboBox1->currentIndex(), ComboBox3->currentIndex(), ComboBox4->currentIndex()},
                {},
                {}};
    for (const PinnedCurve& pinned : Chart1->spectrumChart()->pinnedCurves())
        study.pins.push_back(pinned.choices);
    if (titleBlock_ && *titleBlock_ != FreshTitleBlock(QDate::currentDate()))
        for (std::size_t i = 0; i < study.texts.size(); ++i)
            study.texts[i] = (*titleBlock_)[i].toStdString();
    const StaticMethodWindow::InputTexts inputs = StaticMethod->Inputs();
    static_assert(std::tuple_size_v<StaticMethodWindow::InputTexts> == StudyStaticNames.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!inputs[i].isEmpty())
            study.staticTexts[i] = inputs[i].toStdString();
    study.exported = exportChoices_;
    return study;
}

void TForm1::Enregistreretude1Click()
{
    const Study study = CurrentStudy();
    SaveFile(*studyDialogs_, [&study](const QString&) { return FileBytes(StudyFileBytes(study)); });
}

void TForm1::Ouvriruneetude1Click()
{
    if (const std::optional<QString> fileName = AskStudyFileName(this))
        OpenStudy(*fileName);
}

void TForm1::OpenStudy(const QString& fileName)
{
    const Outcome<std::string> text = ReadStudyFile(fileName);
    if (text.failed()) {
        ShowError(this, text.message());
        return;
    }
    const StudyChoices initial{InitialZone, InitialGroup, InitialSite, InitialSystem, InitialQuality, InitialInfill, InitialStep};
    const StudyReading reading = ReadStudyQuery(text.value(), initial, MaxPins);
    ShowStudy(reading.study);
    ShowStudyNotices(this, StudyNotices(reading, MaxPins));
}

// Each pinned curve pinned again from its own choices, then the study's choices shown; the
// lists told nothing meanwhile, so that each step recomputes once.
void TForm1::ShowStudy(const Study& study)
{
    const auto choose = [this](int zone, int group, int site, int system, int quality) {
        const QSignalBlocker zones(RadioGroup1), groups(RadioGroup2), sites(RadioGroup3), systems(ComboBox2),
            qualities(ComboBox1);
        RadioGroup1->setItemIndex(zone);
        RadioGroup2->setItemIndex(group);
        RadioGroup3->setItemIndex(site);
        ComboBox2->setCurrentIndex(system);
        ComboBox1->setCurrentIndex(quality);
    };
    Chart1->spectrumChart()->removePinnedCurves();
    for (const StudyPin& pin : study.pins) {
        choose(pin.zone, pin.group, pin.site, pin.system, pin.quality);
        Recompute();
        Chart1PinCurve();
    }
    const StudyChoices& choices = study.choices;
    choose(choices.zone, choices.group, choices.site, choices.system, choices.quality);
    {
        const QSignalBlocker infills(ComboBox3), steps(ComboBox4);
        ComboBox3->setCurrentIndex(choices.infill);
        ComboBox4->setCurrentIndex(choices.step);
    }
    Recompute();
    exportChoices_ = study.exported;
    ShowStudyStaticInputs(study);

    // As the note view's fields take them: a text not given is empty, the date the day's.
    const bool anyText = std::any_of(study.texts.begin(), study.texts.end(), [](const auto& text) { return text.has_value(); });
    if (!anyText) {
        titleBlock_.reset();
        return;
    }
    TitleBlock block = FreshTitleBlock(QDate::currentDate());
    for (std::size_t i = 0; i < study.texts.size(); ++i)
        if (study.texts[i])
            block[i] = FromUtf8(*study.texts[i]);
    titleBlock_ = block;
}

// The static method's inputs as the study gives them, the others empty; its window shown when
// the study names any, as the page shows its view.
void TForm1::ShowStudyStaticInputs(const Study& study)
{
    StaticMethodWindow::InputTexts inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (const std::optional<std::string>& text = study.staticTexts[i]; text.has_value())
            inputs[i] = FromUtf8(*text);
    StaticMethod->SetInputs(inputs);
    if (std::any_of(inputs.begin(), inputs.end(), [](const QString& text) { return !text.isEmpty(); }))
        Methodestatique1Click();
}

// Copied whole when it fits the page's longest link; what it leaves out is told, as the page
// tells it.
void TForm1::Copierlelien1Click()
{
    const StudyLink link = FitStudyLink(CurrentStudy(), NORVEX_PAGE_ADDRESS);
    QGuiApplication::clipboard()->setText(FromUtf8(link.address));
    ShowStudyNotices(this, link.notices);
}

void TForm1::SetStudyDialogs(std::unique_ptr<SaveDialogs> dialogs)
{
    studyDialogs_ = std::move(dialogs);
}

} // namespace norvex
