#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>

// For a ModalScript: types `name` into the save-as dialog's file name field, as the user
// does, and presses Enter.
inline std::function<void(QFileDialog*)> TypeName(const QString& name)
{
    return [name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}
