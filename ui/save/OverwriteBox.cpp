#include "ui/save/OverwriteBox.h"

#include "ui/save/FileAccess.h"
#include "ui/save/ShownPath.h"
#include "ui/widgets/CentreOnScreen.h"

#include <QPushButton>

namespace norvex {

// All three buttons share one role: the platform's button order would otherwise put
// "&Non" or "Annuler" first on some desktops.
OverwriteBox::OverwriteBox(const QString& fileName, QWidget* parent)
    : QMessageBox(parent), YesButton(addButton(QStringLiteral("&Oui"), QMessageBox::ActionRole)),
      NoButton(addButton(QStringLiteral("&Non"), QMessageBox::ActionRole)),
      CancelButton(addButton(QStringLiteral("Annuler"), QMessageBox::ActionRole))
{
    setObjectName(QStringLiteral("OverwriteBox"));
    setWindowTitle(QStringLiteral("Confirmation"));
    setIcon(QMessageBox::Question);
    setTextFormat(Qt::PlainText); // "<<" must not be read as markup
    setText(QStringLiteral("le Fichier << %1>> existe déjà. voulez-vous le remplacer ?").arg(ShownPath(fileName)));
#ifndef _WIN32
    // Replacing it rewrites it in place: the user, who may know, is told what that risks.
    if (OtherWritersOf(fileName) == OtherWriters::Unknown)
        setInformativeText(HiddenWritersWarning);
#endif
    setDefaultButton(YesButton);
    setEscapeButton(CancelButton);
}

OverwriteAnswer OverwriteBox::Answer() const
{
    if (clickedButton() == YesButton)
        return OverwriteAnswer::Yes;
    if (clickedButton() == NoButton)
        return OverwriteAnswer::No;
    return OverwriteAnswer::Cancel;
}

void OverwriteBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    CentreOnScreen(*this);
}

OverwriteAnswer OverwriteBox::Ask(const QString& fileName, QWidget* parent)
{
    OverwriteBox box(fileName, parent);
    box.exec();
    return box.Answer();
}

} // namespace norvex
