#include "ui/help/HelpText.h"

#include "engine/HelpText.h"

namespace norvex {

QString HelpHtml()
{
    return QString::fromStdString(HelpPageHtml());
}

} // namespace norvex
