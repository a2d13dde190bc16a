#ifndef TABBARRD_H
#define TABBARRD_H

#include <QTabBar>

#include "tessmatecontrols_export.h"

// Tab bar whose tabs can share its whole width equally.
class TESSMATECONTROLS_EXPORT TabBarRd : public QTabBar
{
public:
    // A fixed 32-bit type: hosts may store values other than the two named ones.
    enum TabBarType : int {
        NaturalWidth = 0,
        EqualWidth = 1
    };

    explicit TabBarRd(QWidget* parent = nullptr);

    void setTabBarType(TabBarType type);
    TabBarType getTabBarType() const;
    void setTabMinWidth(int width);
    int getTabMinWidth() const;
    void setTabMaxWidth(int width);
    int getTabMaxWidth() const;

protected:
    QSize tabSizeHint(int index) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TabBarType m_tabBarType = NaturalWidth;
    int m_minWidth = 0;
    int m_maxWidth = 0;
};

#endif // TABBARRD_H
