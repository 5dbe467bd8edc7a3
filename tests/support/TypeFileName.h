#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>

// Types `name` into a save-as dialog's file name field and presses Enter, as a user does.
inline std::function<void(QFileDialog*)> TypeFileName(const QString& name)
{
    return [name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}
