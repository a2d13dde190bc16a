#pragma once

#include "tessmatecontrols_export.h"

#include <QLabel>

// Label that keeps its full text, shows it elided to its width, and reports
// clicks, entering and leaving. setText/text hide the QLabel functions. A
// label set to wrap words shows its text whole. Its size hint is the whole
// text's, so a layout with room shows it whole; it is elided again whenever
// its width changes.
class TESSMATECONTROLS_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    QSize sizeHint() const override;

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    QString m_fullText;
};
