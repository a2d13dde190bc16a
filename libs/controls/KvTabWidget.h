/*
 * Joins a KvTabBar and a QStackedWidget in one frame, behind an interface much like that of
 * QTabWidget. Callers name a page by index or by widget pointer, and indexOf() and widget()
 * translate between the two. Width limits, tab type, colour and button flags are mirrored in
 * members beside the two child pointers, while the titles live in a map keyed by page.
 */
#ifndef KVTABWIDGET_H
#define KVTABWIDGET_H

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QMap>

#include "TabBarRd.h"
#include "tessmatecontrols_export.h"

// The class holds only pointers to these two, so forward declarations are enough; TabBarRd.h is
// included in full because the nested TabBarType cannot be forward declared.
class KvTabBar;
class QStackedWidget;

// Pages under a KvTabBar. Keeps every page's full title, since the tab itself
// may show an elided one.
class TESSMATECONTROLS_EXPORT KvTabWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KvTabWidget(QWidget* parent = nullptr);

    // Hands out the live child, as getStackWidget() does: a title or page changed directly through
    // these pointers does not pass through this class's own functions, which have m_titles to keep
    // in step.
    KvTabBar* getTabBar() const;
    QStackedWidget* getStackWidget() const;

    void setWidgetSize(int w, int h);
    void setTabBarType(TabBarRd::TabBarType type);
    TabBarRd::TabBarType getTabBarType() const;
    void setTabMinWidth(int width);
    int getTabMinWidth() const;
    void setTabMaxWidth(int width);
    int getTabMaxWidth() const;
    void setStackedWidgetColor(QColor color);

    int addTab(QWidget* page, const QString& title);
    int addTab(QWidget* page, const QIcon& icon, const QString& title);
    int insertTab(int index, QWidget* page, const QString& title);
    int insertTab(int index, QWidget* page, const QIcon& icon, const QString& title);
    void removeTab(int index);

    QString tabText(int index) const;
    void setTabText(int index, const QString& text);

    QWidget* widget(int index) const;
    int indexOf(QWidget* page) const;
    QWidget* currentWidget() const;
    int currentIndex() const;
    int count() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

    void setTabsClosable(bool closable);
    bool tabsClosable() const;
    void setUsesScrollButtons(bool uses);
    bool usesScrollButtons() const;

    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon& icon);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString& tip);
    bool autoHide() const;
    void setAutoHide(bool hide);
    bool isMovable() const;
    void setMovable(bool movable);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    QSize iconSize() const;
    void setIconSize(const QSize& size);

public slots:
    void slot_currentShow(int index);
    void slot_tabCloseRequested(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void creatUi();
    void connectFun();
    void setStackedWidgetBackground();
    QString fromColorToStr(QColor color) const;

    KvTabBar* m_tabBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    QColor m_pageColor = QColor(255, 255, 255, 255);
    int m_maxWidth = 0;
    int m_minWidth = 0;
    TabBarRd::TabBarType m_tabBarType = TabBarRd::NaturalWidth;
    bool m_tabsClosable = false;
    bool m_usesScrollButtons = false;
    int m_closeButtonReserve = 20;
    // Keyed by page rather than by index, so an entry stays with its page when inserting, removing
    // or moving tabs shifts the indexes. The raw pointer key neither owns the page nor notices its
    // deletion.
    QMap<QWidget*, QString> m_titles;
    int m_textReserve = 2;
};

#endif // KVTABWIDGET_H
