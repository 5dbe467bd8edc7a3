#include "ui/save/ShownPath.h"

#include "engine/MessageText.h"

#include <QDir>

namespace norvex {

QString ShownPath(const QString& fileName)
{
    return QString::fromStdString(Escaped(QDir::toNativeSeparators(fileName).toStdString()));
}

} // namespace norvex
