#pragma once

class QMainWindow;

namespace norvex {

// Keeps a main window of fixed size inside its screen's work area: its frame is moved in
// where it would stick out; where even its size does not fit (a large scale factor on a
// small screen), the window shrinks to the area and its central widget scrolls inside it,
// so that every control can still be reached (the central widget keeps the size it has
// fixed). Called again once the frame is known.
void KeepOnScreen(QMainWindow& window);

} // namespace norvex
