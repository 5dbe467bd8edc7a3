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

    QFrame* const Panel1;
    QLabel* const ProgramIcon;
    QLabel* const ProductName;
    QLabel* const Version;
    QPushButton* const OKButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace norvex
