#pragma once

#include <QObject>

// Ends the event loop once the first frame has been painted.
class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
