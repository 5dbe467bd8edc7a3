#include "soak/TableTool.h"

#include <QProcess>

#include <stdexcept>

QByteArray TableTool::Table(const QStringList& options)
{
    if (runs_ > 0 && options == lastOptions_)
        return lastTable_;

    QProcess tool;
    tool.start(program_, options);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error("norvex-table " + options.join(QLatin1Char(' ')).toStdString() +
                                 " failed: " + tool.readAllStandardError().toStdString());
    ++runs_;
    lastOptions_ = options;
    lastTable_ = tool.readAllStandardOutput();
    return lastTable_;
}
