#pragma once

#include <QGraphicsView>

class SourceView;

// The graphics view of the source mapping: Ctrl + wheel zooms the frame
// that created it. It owns nothing but what the graphics view base owns.
class SourceGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SourceGraphicsView(SourceView* frame, QWidget* parent = nullptr);

    SourceView* sourceView() const { return m_frame; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Not owned: the frame owns this view.
    SourceView* m_frame = nullptr;
};
