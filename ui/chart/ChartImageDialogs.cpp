#include "ui/chart/ChartImageDialogs.h"

#include "ui/chart/ChartPicture.h"
#include "ui/save/SaveAsDialog.h"

#include <QFileDialog>

#include <array>

namespace norvex {
namespace {

struct ImageFilter {
    const char* filter;
    const char* suffix;
};

constexpr std::array<ImageFilter, 3> ImageFilters{{
    {"Image PNG (*.png)", "png"},
    {"Image SVG (*.svg)", "svg"},
    {"Document PDF (*.pdf)", "pdf"},
}};

QString SuffixOfFilter(const QString& filter)
{
    for (const ImageFilter& known : ImageFilters)
        if (filter == QLatin1String(known.filter))
            return QLatin1String(known.suffix);
    return QLatin1String(ImageFilters.front().suffix);
}

// Qt's own dialog, like the table's. It has no default extension: the one added to a
// name depends on the filter selected when the dialog closes.
QFileDialog* CreateSaveImageDialog1(QWidget* parent)
{
    QFileDialog* dialog = NewSaveAsDialog(parent, "SaveImageDialog1", QStringLiteral("Enregistrer l'image"));
    QStringList filters;
    for (const ImageFilter& known : ImageFilters)
        filters << QLatin1String(known.filter);
    dialog->setNameFilters(filters);
    return dialog;
}

} // namespace

ChartImageDialogs::ChartImageDialogs(QWidget* window)
    : FileSaveDialogs(window, CreateSaveImageDialog1), SaveImageDialog1(Dialog())
{ }

QString ChartImageDialogs::ChosenName(const QString& selected)
{
    // Added like a default extension, but also to names such as "spectre.zone3".
    if (ImageFormatOf(selected))
        return selected;
    return selected + QLatin1Char('.') + SuffixOfFilter(SaveImageDialog1->selectedNameFilter());
}

} // namespace norvex
