// The window's calculation note, for the page's test that compares the two notes' texts:
//   note_window STUDY PERIOD MODES STOREYS PDF
// opens the study STUDY as "Ouvrir une étude…" does, reads out at PERIOD as "Lire à la
// période…" does, pastes the files MODES and STOREYS (either may be empty) into "Vérifications
// du modèle", and saves the note to the file PDF.
#include "support/ModalScript.h"

#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/checks/ModelChecksWindow.h"
#include "ui/note/NotePage.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstdio>

using namespace norvex;

namespace {

QString FileText(const char* name)
{
    QFile file(QString::fromLocal8Bit(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: note_window STUDY PERIOD MODES STOREYS PDF\n");
        return 2;
    }
    TForm1 form;
    form.show();
    {
        // A notice on the study would be a test's own mistake: it is told, then fails.
        ModalScript script;
        script.Then<QMessageBox>([](QMessageBox* box) { qFatal("told: %s", qPrintable(box->text())); });
        form.OpenStudy(QString::fromLocal8Bit(argv[1]));
        script.unexpected.clear();
    }
    form.ReadoutAtPeriod(QString::fromLatin1(argv[2]).toDouble());
    form.Verificationsdumodele1->trigger();
    form.ChecksWindow()->ModesText->setPlainText(FileText(argv[3]));
    form.ChecksWindow()->StoreysText->setPlainText(FileText(argv[4]));
    QFile pdf(QString::fromLocal8Bit(argv[5]));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(NotePdf(form.Note(), *form.Chart1->spectrumChart())) < 0)
        qFatal("cannot write %s", argv[5]);
    return 0;
}
