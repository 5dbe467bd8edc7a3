#pragma once

#include <QChartView>

class QRubberBand;
class SpectrumChart;

// Shows the spectrum chart, reports every pointer move over it, and zooms on a drag
// with the left button: left to right zooms to the rectangle, right to left undoes it.
class SpectrumChartView : public QChartView {
    Q_OBJECT

public:
    explicit SpectrumChartView(QWidget* parent);

    SpectrumChart* spectrumChart() const { return chart_; }

signals:
    // x in pixels of the chart, buttons pressed or not.
    void pointerMoved(qreal x);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SpectrumChartView(SpectrumChart* chart, QWidget* parent);
    QPointF chartPoint(const QPoint& viewportPoint) const;

    SpectrumChart* chart_;
    QRubberBand* rubberBand_;
    QPoint dragStart_;
    bool dragging_ = false;
};
