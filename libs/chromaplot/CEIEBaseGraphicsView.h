#pragma once

#include "chromaplot_export.h"

#include <QGraphicsView>

class CEIEGraphicsView;

// The graphics view inside the diagram widget: Control + wheel and pinches
// zoom its owner; leaving focus clears the owner's focus.
class CHROMAPLOT_EXPORT CEIEBaseGraphicsView : public QGraphicsView
{
public:
    explicit CEIEBaseGraphicsView(CEIEGraphicsView* owner, QWidget* parent = nullptr);

    double lastPinchScale() const;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CEIEGraphicsView* m_owner;
    double m_lastPinchScale = 1.0;
};
