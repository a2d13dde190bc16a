/*
 * Declares a frame that can stand in for a QTabBar while leaving room for other widgets in the
 * same row. Most of the interface mirrors QTabBar by name and goes to the inner bar; the rest sets
 * tab widths and fills or spaces the three widget groups. Owners listen to this frame's two
 * signals, which repeat those of the inner bar.
 */
#ifndef KVTABBAR_H
#define KVTABBAR_H

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QTabBar>
#include <QVariant>

#include "TabBarRd.h"
#include "tessmatecontrols_export.h"

class QHBoxLayout;
class QSpacerItem;

// A row holding one TabBarRd between groups of extra widgets: left of the
// tabs, directly after the last tab, and at the far right.
class TESSMATECONTROLS_EXPORT KvTabBar : public QFrame
{
    Q_OBJECT
public:
    explicit KvTabBar(QWidget* parent = nullptr);

    // The bar stays owned by this frame. Settings made on it directly bypass the copies kept
    // below.
    TabBarRd* getTabBar() const;

    void setTabBarType(TabBarRd::TabBarType type);
    TabBarRd::TabBarType getTabBarType() const;
    void setTabMinWidth(int width);
    int getTabMinWidth() const;
    // Ignores negative widths.
    void setTabMaxWidth(int width);
    int getTabMaxWidth() const;

    void setWidgetFixedSize(int w, int h);
    void setLeftHLayoutSpace(int space);
    void setRightHLayoutSpace(int space);
    void setCenterHLayoutSpace(int space);
    void addLeftWidget(QWidget* widget);
    void addRightWidget(QWidget* widget);
    // Takes effect once; later calls do nothing.
    void addCenterWidget(QWidget* widget);

    // The adding and inserting calls return the new tab's index and also change the current tab,
    // so expect currentChanged during the call.
    int addTab(const QString& text);
    int addTab(const QIcon& icon, const QString& text);
    int insertTab(int index, const QString& text);
    int insertTab(int index, const QIcon& icon, const QString& text);

    void setUsesScrollButtons(bool uses);
    bool usesScrollButtons() const;

    void removeTab(int index);
    void moveTab(int from, int to);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    QColor tabTextColor(int index) const;
    void setTabTextColor(int index, const QColor& color);
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon& icon);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString& tip);
    QVariant tabData(int index) const;
    void setTabData(int index, const QVariant& data);
    QRect tabRect(int index) const;
    int tabAt(const QPoint& position) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    bool tabsClosable() const;
    void setTabsClosable(bool closable);
    QWidget* tabButton(int index, QTabBar::ButtonPosition position) const;
    void setTabButton(int index, QTabBar::ButtonPosition position, QWidget* widget);
    bool expanding() const;
    void setExpanding(bool enabled);
    bool autoHide() const;
    void setAutoHide(bool hide);
    bool isMovable() const;
    void setMovable(bool movable);

signals:
    void currentChanged(int index);
    // A request only: the receiver decides whether the tab goes.
    void tabCloseRequested(int index);

public slots:
    void slot_currIndexChanged(int index);
    void slot_tabClosed(int index);

private:
    void initUi();
    // The common last step of the four adding and inserting calls.
    int afterInsert(int index);

    TabBarRd* m_tabBar = nullptr;
    QList<QWidget*> m_leftWidgets;
    QList<QWidget*> m_rightWidgets;
    // Holds at most one widget; addCenterWidget() checks this list to refuse another.
    QList<QWidget*> m_centerWidgets;
    QHBoxLayout* m_leftLayout = nullptr;
    QHBoxLayout* m_rightLayout = nullptr;
    QHBoxLayout* m_centerLayout = nullptr;
    // Owned by the main layout, and kept here so that setTabBarType() can take away its stretch.
    QSpacerItem* m_spacer = nullptr;
    bool m_usesScrollButtons = false;
    // The width copies start at 0 and reach the bar only through their setters, so 0 here does not
    // mean the bar was given 0.
    int m_maxWidth = 0;
    int m_minWidth = 0;
    TabBarRd::TabBarType m_tabBarType = TabBarRd::NaturalWidth;
};

#endif // KVTABBAR_H
