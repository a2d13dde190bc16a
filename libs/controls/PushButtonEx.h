#pragma once

#include "tessmatecontrols_export.h"

#include <QPushButton>

// Push button that keeps its full caption and shows it elided to its width,
// at every width and font it takes. Its size hint is the whole caption's, so
// a layout with room shows it whole.
// setText/text hide the QPushButton functions: call them on a PushButtonEx.
class TESSMATECONTROLS_EXPORT PushButtonEx : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtonEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
    QString m_shown;
    bool m_cut = false;
};
