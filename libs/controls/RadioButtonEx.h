#pragma once

#include "tessmatecontrols_export.h"

#include <QRadioButton>

// Radio button whose caption is elided to the room beside its indicator, at
// every size it takes; its size hint is that of the whole caption.
// setText/text hide the QRadioButton functions: call them on a RadioButtonEx.
class TESSMATECONTROLS_EXPORT RadioButtonEx : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButtonEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Plain accessors: they do not re-elide the shown caption.
    void setSpace(int space);
    int space() const;
    void setIndicatorWidth(int width);
    int indicatorWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    int m_indicatorWidth = 16;
    int m_space = 8;
    QString m_fullText;
    QString m_shown;
    bool m_cut = false;
};
