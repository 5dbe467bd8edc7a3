#pragma once

#include "engine/Selections.h"

#include <string>

namespace norvex {

// A selection in one short line, to tell spectra apart: "IIA · 1B · S3 · R 5 · Q 1.20"
// (zone, usage group, site code, the system's R written shortest, the Q text), in UTF-8.
// Reads R from the behaviour table, so the tables must be filled.
std::string SelectionLabel(const Selection& selection);

// "R 3.5": the system's behaviour coefficient as the label writes it.
std::string BehaviourLabel(int system);

} // namespace norvex
