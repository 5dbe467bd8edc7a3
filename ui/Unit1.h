#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace norvex {

// AboutBox: the program's name, version and credits; created hidden, shown modally
// and only hidden again by "OK", so every showing has the same content.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* const Panel1;        // the lowered panel around the icon and the texts
    QLabel* const ProgramIcon;   // the program's icon
    QLabel* const ProductName;   // "Spectre Norvex"
    QLabel* const Version;       // the version line
    QPushButton* const OKButton; // hides the dialog

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace norvex
