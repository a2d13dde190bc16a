#pragma once

#include "tessmatecontrols_export.h"

#include <QLabel>

// Label that keeps its full text, shows it elided to its width, and reports
// clicks, entering and leaving. setText/text hide the QLabel functions. A
// label set to wrap words shows its text whole.
class TESSMATECONTROLS_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_fullText;
};
