#pragma once

// The note's PDF read back with poppler-utils, and the table tool's output, for the note's tests.
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// The table is set in 9-point fixed pitch, 5.4 points a character: told that pitch,
// pdftotext's layout gives every blank of a line back.
inline const QString TablePitch = QStringLiteral("5.4");

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString TableTool(const QStringList& arguments)
{
    return Run(QStringLiteral(NORVEX_TABLE_TOOL), arguments);
}

inline QString PageText(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QString TableText(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-fixed"), TablePitch, pdf, QStringLiteral("-")});
}

inline bool OnePage(const QString& pdf)
{
    return Run(QStringLiteral("pdfinfo"), {pdf})
        .contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption));
}

// The lowest edge of any word on the first page, in points from the top: what was drawn
// past the paper's 841.89 is lost to the reader, though the file may still hold it.
inline double LowestWordEdge(const QString& pdf)
{
    const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    double lowest = 0;
    const QRegularExpression word(QStringLiteral("<word [^>]*yMax=\"([0-9.]+)\""));
    for (auto match = word.globalMatch(boxes); match.hasNext();)
        lowest = std::max(lowest, match.next().captured(1).toDouble());
    return lowest;
}

// The first word `text` on the page, in points from the paper's top left corner.
inline QRectF WordBox(const QString& pdf, const QString& text)
{
    const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>")
            .arg(QRegularExpression::escape(text)));
    const QRegularExpressionMatch match = word.match(boxes);
    if (!match.hasMatch())
        return {};
    const auto at = [&match](int i) { return match.captured(i).toDouble(); };
    return QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)));
}

// The page as a printer draws it, at `dpi`.
inline QImage PageImage(const QString& pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral("-page");
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Without any blank: the layout spaces words by where they stand, not by the blanks drawn.
inline QString Squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Each line with its runs of blanks made one.
inline QStringList SimplifiedLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines;
}
