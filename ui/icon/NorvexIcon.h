#pragma once

#include <QIcon>

namespace norvex {

// The program's icon: a design spectrum (rising branch, plateau, decaying tail) on a small
// grid, drawn as vectors at whatever size is asked.
QIcon NorvexIcon();

} // namespace norvex
