#ifndef TABBARRD_H
#define TABBARRD_H

#include <QTabBar>
#include <QVector>

#include "tessmatecontrols_export.h"

// The lengths of tabs sharing room, from the length each caption needs: a
// caption longer than the equal share keeps its own length and the others
// share what it leaves, the last of them taking the division's rest. Empty
// where every caption fits the equal share, or where they do not fit the
// room together.
TESSMATECONTROLS_EXPORT QVector<int> shareTabLengths(const QVector<int>& need, int room);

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
