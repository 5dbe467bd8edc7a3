#pragma once

#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/note/NotePage.h"

#include <QDir>
#include <QFile>
#include <QString>

// The window's note as it stands, written as a PDF file `name` in `folder`; the test stops
// when it cannot be written.
inline QString WriteWindowNote(norvex::TForm1& form, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(norvex::NotePdf(form.Note(), *form.Chart1->spectrumChart())) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
