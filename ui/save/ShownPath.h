#pragma once

#include <QString>

namespace norvex {

// A file's full path as a message shows it: in the platform's separators, with what would act
// instead of showing (a line break, a control, a right-to-left override) escaped.
QString ShownPath(const QString& fileName);

} // namespace norvex
