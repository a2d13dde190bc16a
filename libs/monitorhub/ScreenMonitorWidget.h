#pragma once

#include "CabinetsItemToolTipWidget.h"
#include "ScreenMonitorRules.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

class CabinetBaseItem;
class CabinetInScreenModelData;
class LabelEx;
class QHBoxLayout;
class QScrollArea;
class QToolButton;
class ScreenCanvasScene;
class ScreenCanvasView;
class ScreenMonitorConfig;
class ScreenUnitModelData;
class StatusModelController;

namespace monitorhub {

class CabinetMonitorWidget;
class ScreenMonitorPieChart;

// The monitoring page of one screen: the cabinet canvas in status colours
// with a hover panel per cabinet and a column of status pies, and the
// cabinet page that a double-click opens.
class ScreenMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    // The statistics rows, top to bottom.
    enum StatisticsRow { RowConnection, RowTemperature, RowHumidity, RowVoltage, RowFan, RowPower, RowDoor, RowSmoke,
                         RowCable, StatisticsRowCount };

    ScreenMonitorWidget(StatusModelController* controller, QWidget* parent = nullptr);
    ~ScreenMonitorWidget() override;

    void setScreenName(QString name);
    QString getScreenName() const;
    void updateData(QString name);
    // The cabinet configurations of every screen, indexed once for the tabs'
    // updates of one notification instead of once per tab.
    class ConfigIndex;
    static std::unique_ptr<ConfigIndex> indexConfigs(StatusModelController* controller);
    void updateData(QString name, const ConfigIndex* configs);
    void updateLanguage();
    void showCabinetDetail(CabinetInScreenModelData* cabinet);
    void setShrink(bool collapsed);
    bool getShrink() const;
    void releaseCabinetWidget();
    CabinetBaseItem* getDoubleClickedItem() const;

    ScreenCanvasView* canvas() const { return m_canvas; }
    QFrame* screenPage() const { return m_screenPage; }
    // The statistics column is built when first shown or asked for: most
    // pages of a large installation are never opened up to it.
    QFrame* statisticsColumn() const { return built()->m_statistics; }
    QScrollArea* statisticsArea() const { return built()->m_scrollArea; }
    // Its sheet is set when the page is first shown or the button asked for.
    QToolButton* shrinkButton() const
    {
        const_cast<ScreenMonitorWidget*>(this)->applyShrinkStyle();
        return m_shrinkBtn;
    }
    ScreenMonitorPieChart* chart(int row) const { return built()->m_charts[row]; }
    LabelEx* chartTitle(int row) const { return built()->m_titles[row]; }
    // The cabinet page; null until a cabinet was first opened.
    CabinetMonitorWidget* detailWidget() const { return m_detail; }
    QList<CabinetBaseItem*> cabinetItems() const;
    // The hover panel as the item's hover shows it, filled from what the last
    // update found; null while no update has reached the item. The page has
    // one panel at a time, made afresh for each hover.
    CabinetsItemToolTipWidget* toolTipFor(CabinetBaseItem* item);
    // The panel of the last hover; null before any hover.
    CabinetsItemToolTipWidget* hoverPanel() const { return m_hoverPanel.data(); }

    void setVisible(bool visible) override;

signals:
    void signal_doubleClicked(CabinetInScreenModelData* cabinet, bool open);
    void signal_returnToolBtnClicked(bool open);

public slots:
    void slot_returnToolBtnClicked();
    void slot_itemDoubleClick();
    void slot_itemHoverEnter(QPointF point);
    void slot_itemHoverLeave();
    void slot_shrinkBtnClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initScreenPage();
    CabinetMonitorWidget* ensureDetail();
    // Builds the column once. Virtual, so that the inline accessors reach it
    // from outside the library, which exports none of its symbols.
    virtual void ensureStatistics();
    virtual void applyShrinkStyle();
    const ScreenMonitorWidget* built() const
    {
        const_cast<ScreenMonitorWidget*>(this)->ensureStatistics();
        return this;
    }
    void initStatistics();
    void applyTitles();
    void applyRow(int row);
    void applyColumnSize();
    void applyShrink(bool collapsed);
    void updateStatistics(ScreenUnitModelData* screen, ScreenMonitorConfig* config);
    void setRowShown(int row, bool shown);
    void setRowValues(int row, const QList<int>& values);
    // What the hover panel of one cabinet says, kept per item so that the
    // panel itself is made only when the cabinet is hovered.
    struct HoverContent
    {
        enum Kind { Unfilled, Online, Offline };
        Kind kind = Unfilled;
        ScreenMonitorRules::CabinetState state = ScreenMonitorRules::Normal;
        QString texts[ScreenMonitorRules::RowCount];
        bool hoverConnected = false;
        // The leave follows an enter: connected with the first one.
        bool leaveConnected = false;
        bool doubleClickConnected = false;
        // The item the entry is for; the entry counts once an update reached it.
        const CabinetBaseItem* item = nullptr;
        bool reached = false;
    };
    // The entry of an item an update reached; null for any other.
    HoverContent* hoverOf(const CabinetBaseItem* item);
    // The entries follow the scene's items, keeping those of items kept.
    void syncHover(const QList<CabinetBaseItem*>& items);

    void checkOnline(CabinetBaseItem* item, HoverContent& content, const ScreenMonitorRules::Features& features,
                     ScreenMonitorConfig* config, class CabinetMonitorConfig* cabinetConfig);
    void paintState(CabinetBaseItem* item, const QColor& fill, const QColor& hover);
    static void fillPanel(CabinetsItemToolTipWidget* tip, const HoverContent& content);
    CabinetsItemToolTipWidget* makePanel(const HoverContent& content);
    void refreshHoverPanel();
    void connectItem(CabinetBaseItem* item, HoverContent& content, bool doubleClick);
    void connectLeave(CabinetBaseItem* item, HoverContent& content);
    void releaseToolTips();

    StatusModelController* m_controller = nullptr;
    QFrame* m_screenPage = nullptr;
    ScreenCanvasView* m_canvas = nullptr;
    ScreenCanvasScene* m_scene = nullptr;
    QToolButton* m_shrinkBtn = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_statistics = nullptr;
    ScreenMonitorPieChart* m_charts[StatisticsRowCount] = {};
    LabelEx* m_titles[StatisticsRowCount] = {};
    QHBoxLayout* m_chartRows[StatisticsRowCount] = {};
    QHBoxLayout* m_titleRows[StatisticsRowCount] = {};
    QHBoxLayout* m_screenLayout = nullptr;
    // What the column shows, kept while it is not built: a row's values (if
    // any came) and whether it is shown, the column's fixed size, and the
    // last fold applied (-1 none, else collapsed).
    QList<int> m_rowValues[StatisticsRowCount];
    bool m_rowHasValues[StatisticsRowCount] = {};
    bool m_rowShown[StatisticsRowCount] = {};
    QSize m_columnSize;
    int m_foldApplied = -1;
    bool m_collapsed = true;
    bool m_shrinkStylePending = false;
    QString m_style;
    CabinetMonitorWidget* m_detail = nullptr;
    QHBoxLayout* m_pageLayout = nullptr;
    QString m_screenName;
    // The item goes with the scene's next rebuild; the pointer then clears.
    QPointer<CabinetBaseItem> m_doubleClicked;
    int m_statisticsWidth = 225;
    int m_titleWidth = 160;
    bool m_firstUpdate = true;
    // One entry per item of the current scene, in the scene's order, so that an
    // update walks them without a lookup; cleared with every rebuild.
    QVector<HoverContent> m_hover;
    // Entry by item for the hover slots, made when first asked after a change.
    QHash<const CabinetBaseItem*, int> m_hoverIndex;
    // The lookups an update builds, kept so that their memory is reused.
    struct UpdateIndex;
    std::unique_ptr<UpdateIndex> m_updateIndex;
    QPointer<CabinetsItemToolTipWidget> m_hoverPanel;
    QPointer<CabinetBaseItem> m_hoverItem;
};

} // namespace monitorhub
