#ifndef CHECKBOXEX_H
#define CHECKBOXEX_H

#include <QCheckBox>
#include <QVariant>

#include "tessmatecontrols_export.h"

// Check box whose caption is elided to the room beside its indicator at every
// width and font it takes, with the full caption as tool tip; its size hint
// is that of the whole caption. Carries a user value and a flag for its owner.
class TESSMATECONTROLS_EXPORT CheckBoxEx : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxEx(QWidget* parent = nullptr);

    // Hides QAbstractButton::setText/text: calls through a base pointer bypass the elision.
    void setText(const QString& text);
    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setData(QVariant data);
    QVariant data() const;
    void setLastIsSelectd(bool selected);
    bool isLastSelectd() const;
    void setSpace(int space);
    int getSpace() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QVariant m_data;
    bool m_lastSelected = false;
    int m_space = 8;
    int m_indicatorWidth = 16;
    QString m_fullText;
    QString m_shown;
    bool m_cut = false;
};

#endif // CHECKBOXEX_H
