#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The table tool run as a separate program. Only the last table is kept, for saves with
// no selection change between them: a cache that grew with every selection met would
// itself look like the leak the soak is looking for.
class TableTool {
public:
    explicit TableTool(QString program) : program_(std::move(program)) { }

    // What the tool prints for these options; throws std::runtime_error if it fails.
    QByteArray Table(const QStringList& options);

    int Runs() const { return runs_; }

private:
    QString program_;
    QStringList lastOptions_;
    QByteArray lastTable_;
    int runs_ = 0;
};
