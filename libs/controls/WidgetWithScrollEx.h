#pragma once

#include "tessmatecontrols_export.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace Ui {
class WidgetWithScrollEx;
}

// One-line horizontal scroll container with a left and a right arrow. The
// arrows appear only when the content is wider than the visible room.
class TESSMATECONTROLS_EXPORT WidgetWithScrollEx : public QFrame
{
    Q_OBJECT
public:
    explicit WidgetWithScrollEx(QWidget* parent = nullptr);
    ~WidgetWithScrollEx() override;

    void addWidget(QWidget* widget);
    void removeWidget();

    void setLeftButtonVisible(bool visible);
    void setRightButtonVisible(bool visible);

    int scrollSingleStepValue() const;
    void setScrollSingleStepValue(int step);

public slots:
    void on_leftClicked();
    void on_rightClicked();
    void on_rangChanged(int min, int max);

protected:
    void createScrollButton();
    void initControls();
    void initStyle();

private:
    Ui::WidgetWithScrollEx* ui;
    QToolButton* m_leftButton = nullptr;
    QToolButton* m_rightButton = nullptr;
    QLabel* m_leftCover = nullptr;
    QLabel* m_rightCover = nullptr;
    int m_step = 74;
    int m_position = 0;
    int m_rangeMax = 0;
    int m_rangeMin = 0;
};
