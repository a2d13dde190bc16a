#pragma once

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>

namespace monitorhub {

// A horizontal strip that the user scrolls in steps with a left and a right
// arrow button; the arrows are disabled where there is nothing more to see.
class ScrollWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ScrollWidget(QWidget* parent);
    ~ScrollWidget() override;

    void setWidget(QWidget* content);
    void setStep(int step);
    int getStep() const { return m_step; }

    QToolButton* leftButton() const { return m_left; }
    QToolButton* rightButton() const { return m_right; }
    QScrollArea* scrollArea() const { return m_scrollArea; }

public slots:
    void slot_lastStep();
    void slot_nextStep();
    void slot_getScrollerRange(int min, int max);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QToolButton> m_left;
    QPointer<QToolButton> m_right;
    QPointer<QScrollArea> m_scrollArea;
    int m_step = 1;
    int m_position = 0;
    int m_rangeMax = 0;
    int m_rangeMin = 0;
};

} // namespace monitorhub
