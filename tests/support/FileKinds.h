#pragma once

#include "engine/ExportChoices.h"
#include "engine/Selections.h"
#include "ui/Norvex.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/export/SaveExport.h"
#include "ui/note/NoteOutput.h"
#include "ui/save/SaveDialogs.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The dialogs of a save the window keeps for itself, handed on to the test's own.
class HandedOnDialogs : public norvex::SaveDialogs {
public:
    explicit HandedOnDialogs(norvex::SaveDialogs& to) : to_(to) { }
    std::optional<QString> AskFileName() override { return to_.AskFileName(); }
    norvex::OverwriteAnswer ConfirmOverwrite(const QString& name) override { return to_.ConfirmOverwrite(name); }
    void ShowError(const QString& message) override { to_.ShowError(message); }

private:
    norvex::SaveDialogs& to_;
};

// A kind of file the window saves: a name of that kind, how the bytes of the start-up
// window's file begin, whether they are few enough to fit in the disk's block that holds a
// line of old bytes, and its save through `dialogs`, as its menu entry makes it once its own
// questions (the note's title block, the export's choices) are answered at once.
struct FileKind {
    const char* kind;
    QString fileName;
    QByteArray starts;
    bool fitsOneBlock;
    std::function<void(norvex::TForm1&, norvex::SaveDialogs&)> save;
};

// Every kind: a new one is one more line here.
inline const std::vector<FileKind>& FileKinds()
{
    using norvex::SaveDialogs;
    using norvex::TForm1;
    static const std::vector<FileKind> kinds = {
        {"table", QStringLiteral("table.txt"), "0.000    0.250\r\n0.010    0.250\r\n0.020    0.240\r\n", false,
         [](TForm1& form, SaveDialogs& dialogs) {
             form.SetSaveDialogs(std::make_unique<HandedOnDialogs>(dialogs));
             form.Enregistrer1->trigger();
         }},
        {"PNG picture", QStringLiteral("spectre.png"), "\x89PNG\r\n\x1a\n", false,
         [](TForm1& form, SaveDialogs& dialogs) { norvex::SaveChartImage(*form.Chart1->spectrumChart(), dialogs); }},
        {"SVG picture", QStringLiteral("spectre.svg"), "<?xml", false,
         [](TForm1& form, SaveDialogs& dialogs) { norvex::SaveChartImage(*form.Chart1->spectrumChart(), dialogs); }},
        {"PDF picture", QStringLiteral("spectre.pdf"), "%PDF-", false,
         [](TForm1& form, SaveDialogs& dialogs) { norvex::SaveChartImage(*form.Chart1->spectrumChart(), dialogs); }},
        {"note", QStringLiteral("note.pdf"), "%PDF-", false,
         [](TForm1& form, SaveDialogs& dialogs) { norvex::SaveNote(dialogs, form.Note(), *form.Chart1->spectrumChart()); }},
        {"export", QStringLiteral("spectre.txt"), "$ 6 lignes d'en-tete commencant par $ (Header Lines to Skip : 6)\r\n", false,
         [](TForm1&, SaveDialogs& dialogs) { norvex::SaveExport(norvex::InitialSelection, {}, dialogs); }},
        {"study", QStringLiteral("etude.norvex"), "?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01", true,
         [](TForm1& form, SaveDialogs& dialogs) {
             form.SetStudyDialogs(std::make_unique<HandedOnDialogs>(dialogs));
             form.Enregistreretude1->trigger();
         }},
    };
    return kinds;
}
