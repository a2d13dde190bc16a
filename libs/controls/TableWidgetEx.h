#ifndef TABLEWIDGETEX_H
#define TABLEWIDGETEX_H

#include <QPointer>
#include <QTabWidget>

#include "tessmatecontrols_export.h"

class QAbstractScrollArea;
class QToolButton;
class QVBoxLayout;

// 1 gives closable numbered tabs with an add button; any other value a plain tab widget.
enum TableWidgetType : int {
    PlainTabs = 0,
    NumberedTabs = 1
};

// Tab widget for documents the user numbers and adds on the fly. It never adds
// or closes a tab itself on a click: it asks its owner through its signals.
class TESSMATECONTROLS_EXPORT TableWidgetEx : public QTabWidget
{
    Q_OBJECT
public:
    explicit TableWidgetEx(QWidget* parent = nullptr, TableWidgetType type = PlainTabs,
                           QString title = QString());
    ~TableWidgetEx() override;

    void setIsLoadCornerWidget(bool load);
    void initCornerWidget(TableWidgetType type);
    void initStyle();

    void addTable(bool first);
    void customAddTab(const QString& title);

    using QTabWidget::addTab;
    int addTab(QWidget* page, const QString& title);
    void removeTab(int index);
    void setTabText(int index, const QString& text);
    void setTabsClosable(bool closable);
    void setCornerWidget(QWidget* widget, Qt::Corner corner = Qt::TopRightCorner);
    void setIsShowAddButton(bool show);

    int tabPanelWidth() const;
    void setTabPanelWidth(int width);
    int tabPanelHeight() const;
    void setTabPanelHeight(int height);
    int leftMargin() const;
    void setLeftMargin(int margin);
    int topMargin() const;
    void setTopMargin(int margin);
    QString titleText() const;
    void setTitleText(const QString& title);
    bool bMovedCornerButton() const;
    void setBMovedCornerButton(bool moved);
    int index() const;
    void setIndex(int index);
    QVBoxLayout* mainLayout() const;
    void setMainLayout(QVBoxLayout* layout);

public slots:
    void on_addTable();
    void on_removeTable(int index);
    void on_rangeChanged(int min, int max);

signals:
    void notifyAddTable(int index);
    void signals_removeTable(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index = 0;
    QString m_titleText;
    int m_tabPanelWidth = 100;
    int m_tabPanelHeight = 28;
    QPointer<QToolButton> m_addButton;
    int m_leftMargin = 0;
    int m_topMargin = 0;
    bool m_movedCornerButton = false;
    QAbstractScrollArea* m_scrollArea = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    bool m_tabsClosable = false;
};

#endif // TABLEWIDGETEX_H
