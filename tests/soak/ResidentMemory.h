#pragma once

#include <QtGlobal>

#include <optional>

// The process's resident memory in kilobytes, where the system reports it through /proc;
// nothing elsewhere.
std::optional<qint64> ResidentKilobytes();
