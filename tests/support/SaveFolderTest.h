#pragma once

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

// A test of saves into a folder of its own, emptied after each case.
class SaveFolderTest : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir folder;
    QString Path(const QString& name) const { return folder.filePath(name); }

private slots:
    void init() { QVERIFY(folder.isValid()); }
    void cleanup()
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }
};
