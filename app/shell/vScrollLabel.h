#pragma once

#include <QLabel>

// A label that wraps its text to its width and, when the text is taller than
// the threshold, scrolls it upward in an endless loop, a pixel every 50 ms.
class vScrollLabel : public QLabel
{
    Q_OBJECT

public:
    explicit vScrollLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~vScrollLabel() override;

    int scrollOffset() const;
    int cycleHeight() const;
    bool isScrolling() const;

public slots:
    // Sets the text only when it differs from the current one.
    void setText(const QString& text);
    // Breaks the text into lines that fit the label; returns their height.
    int metrics();
    void startScroll();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_offset = 0;
    int m_timerId = 0;
    int m_cycleHeight = 0;
    const int m_threshold = 424;
};
