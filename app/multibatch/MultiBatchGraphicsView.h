#pragma once

#include <QGraphicsView>

class MultiBatchViewContentWidget;

// A view of the multi-batch page: Ctrl+wheel and pinch zoom the page.
class MultiBatchGraphicsView : public QGraphicsView
{
public:
    explicit MultiBatchGraphicsView(MultiBatchViewContentWidget* page);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MultiBatchViewContentWidget* m_page;
    double m_lastPinch = 1.0;
};
