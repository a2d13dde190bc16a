/*
 * Shows the cabinets of one screen on a canvas beside a foldable column of status charts, and
 * swaps to a detail page when a single cabinet is opened. setScreenName fills the scene;
 * updateData then copies the fresh records into the scene's items, runs ScreenMonitorRules over
 * them, stores texts and state in m_hover and recolours the items. The hover slots build a single
 * panel from m_hover, so hovering runs no checks. Chart column, detail page and canvas view are
 * made late, so values that arrive earlier wait in members such as m_rowShown, m_rowValues and
 * m_columnSize. m_hover has to stay parallel to the scene's item list, which syncHover sees to.
 */
#include "ScreenMonitorWidget.h"

#include "CabinetAddressKeys.h"
#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CabinetMonitorWidget.h"
#include "CabinetsItemToolTipWidget.h"
#include "FanMonitorWidget.h"
#include "HumidityConfigInfo.h"
#include "LabelEx.h"
#include "LampPanelMonitorWidget.h"
#include "MonitorConfigData.h"
#include "MonitorGraphicsView.h"
#include "MonitorHubStyle.h"
#include "MonitorStatisticsModelData.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorConfig.h"
#include "ScreenMonitorPieChart.h"
#include "ScreenMonitorRules.h"
#include "ScreenUnitModelData.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "StatusModelController.h"
#include "TempretureConfigInfo.h"
#include "WindingMonitorWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace monitorhub {

namespace {

// Handed to both height functions of ScreenMonitorRules, so that the column as built and the
// column after an update are measured with the same chart height.
const int ChartHeight = 120;

// Parallel to the value list updateStatistics builds: warning, no warning, error. The two orders
// have to change together, or the slices take each other's colours.
const QList<QColor>& sliceColours()
{
    static const QList<QColor> colours{QColor(223, 187, 62), QColor(91, 177, 74), QColor(243, 101, 101)};
    return colours;
}

// Turns a record's collect type into its chart row. An unknown type gives -1, which makes
// updateStatistics pass over the record, so a new type does no harm until it has a case here.
int rowOf(int collectType)
{
    switch (collectType) {
    case 1014:
        return ScreenMonitorWidget::RowConnection;
    case 1000:
        return ScreenMonitorWidget::RowTemperature;
    case 1002:
        return ScreenMonitorWidget::RowHumidity;
    case 1004:
        return ScreenMonitorWidget::RowVoltage;
    case 1003:
        return ScreenMonitorWidget::RowFan;
    case 1005:
        return ScreenMonitorWidget::RowPower;
    case 1006:
        return ScreenMonitorWidget::RowDoor;
    case 1001:
        return ScreenMonitorWidget::RowSmoke;
    case 1010:
        return ScreenMonitorWidget::RowCable;
    default:
        return -1;
    }
}

// The user feature id of a row, found by position: the array has to follow the order of the row
// enum, and row has to lie within its nine entries. RowFan, for example, gives 1003, the same
// number rowOf maps back to RowFan.
int featureOfRow(int row)
{
    static const int features[] = {0, 1000, 1002, 1004, 1003, 1005, 1006, 1001, 1010};
    return features[row];
}

// Whether this screen's configuration collects the row's values; config must not be null.
// Temperature and humidity have a settings object of their own, and the row counts as off when
// that object is absent.
bool screenSwitchOfRow(ScreenMonitorConfig* config, int row)
{
    switch (row) {
    case ScreenMonitorWidget::RowTemperature:
        return config->getTempretureConfigInfo() && config->getTempretureConfigInfo()->getIsCollect();
    case ScreenMonitorWidget::RowHumidity:
        return config->getHumidityConfigInfo() && config->getHumidityConfigInfo()->getIsCollect();
    case ScreenMonitorWidget::RowVoltage:
        return config->getIsCollectVoltage();
    // Fans, door and smoke come from the monitor cards, as the configuration page shows them.
    case ScreenMonitorWidget::RowFan:
        return config->getIsCollectMonitorCardInfo() && config->getIsCollectFan();
    case ScreenMonitorWidget::RowPower:
        return config->getIsCollectPowerSupply();
    case ScreenMonitorWidget::RowDoor:
        return config->getIsCollectMonitorCardInfo() && config->getIsCollectGateStatus();
    case ScreenMonitorWidget::RowSmoke:
        return config->getIsCollectMonitorCardInfo() && config->getIsCollectFogStatus();
    case ScreenMonitorWidget::RowCable:
        return config->getIsCollectCableStatus();
    default:
        return true;
    }
}

// Cabinets looked up by connection name, device, net port and connect id,
// without building a text per cabinet and update. A sorted array rather than
// a hash: a full screen's update then allocates one block, not a node per
// cabinet, and walks memory in order.
template <typename T>
class CabinetIndex
{
public:
    void reserve(int size) { m_entries.reserve(std::size_t(size)); }
    // Empty again, keeping the memory for the next round.
    void clear()
    {
        m_entries.clear();
        m_keys.clear();
        // An empty index counts as in order, since the next add has nothing to compare itself
        // with.
        m_rising = true;
    }
    // Among entries of one key, the lowest rank is the one found.
    void add(const QString& comm, unsigned char device, unsigned char netport, unsigned short connect, qint64 rank, T* value)
    {
        const quint64 k = CabinetAddressKeys::key(m_keys.nameId(comm, true), device, netport, connect);
        // An equal key clears the flag too: with keys 5, 7, 7 the order never falls, but finish
        // still has to sort so that the ranks decide between the two entries for 7.
        if (!m_entries.empty() && k <= m_entries.back().key)
            m_rising = false;
        m_entries.push_back(Entry{k, rank, value});
    }
    // To be called after the last add and before the first find, which relies on the key order
    // established here.
    void finish()
    {
        // Keys that rose all along are sorted and each came once already.
        if (m_rising)
            return;
        // Rank as the second criterion puts the winner of each key in front: of two entries with
        // the same key and the ranks 2 and 5, the one with rank 2 stands first.
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.key != b.key ? a.key < b.key : a.rank < b.rank;
        });
    }
    // at: where the entry is expected, as when the cabinets come in the order
    // the entries were added; a miss costs a search.
    T* find(const QString& comm, unsigned char device, unsigned char netport, unsigned short connect, int at) const
    {
        // A negative id means that no entry was added under this connection name, so there is
        // nothing to search for.
        const int id = m_keys.nameId(comm, false);
        if (id < 0)
            return nullptr;
        const quint64 wanted = CabinetAddressKeys::key(id, device, netport, connect);
        // The expected position means something only while the entries stand in the order they
        // were added. After a sort the entry at that place may be another cabinet's, so -1 goes in
        // as "no expectation".
        return findAddressKey(m_entries, wanted, m_rising ? at : -1);
    }

private:
    struct Entry
    {
        quint64 key;
        qint64 rank;
        // Borrowed: the index never deletes what it points to, so it has to be cleared before the
        // records or configurations go away.
        T* value;
    };
    std::vector<Entry> m_entries;
    CabinetAddressKeys m_keys;
    // Every key came once, each above the one before.
    bool m_rising = true;
};

// The first record of a key is the one that counts.
void recordIndex(CabinetIndex<CabinetInScreenModelData>& index, const QList<CabinetInScreenModelData*>& records)
{
    index.clear();
    index.reserve(records.size());
    // The list position serves as the rank: if positions 2 and 5 describe the same cabinet, the
    // record at 2 is found. Null records are left out, and from there on the index positions no
    // longer match the list positions.
    for (int i = 0; i < records.size(); ++i) {
        if (CabinetInScreenModelData* record = records.at(i))
            index.add(record->getStrComName(), record->getDeviceID(), record->getNetPortID(), record->getConnnectID(), i, record);
    }
    index.finish();
}

// ScreenMonitorRules::cabinetConfigIndex by numbers: the first entry of a key
// within a screen, a later screen's replacing an earlier one's.
void configIndex(CabinetIndex<CabinetMonitorConfig>& index, StatusModelController* controller)
{
    index.clear();
    // Leaving without finish is fine here, as an empty index is already in order; each lookup then
    // gives null, which the checks take as a cabinet without a configuration of its own.
    if (!controller || !controller->getMonitorConfigData())
        return;
    const QList<ScreenMonitorConfig*> screens = controller->getMonitorConfigData()->getLsScreenConfigData();
    for (int s = 0; s < screens.size(); ++s) {
        if (!screens.at(s))
            continue;
        const QList<CabinetMonitorConfig*> configs = screens.at(s)->getListCabinetsInScreen();
        // The rank carries the screen in its upper half, counted down, and the position in its
        // lower half. With three screens, the last one gets 1 << 32 and the first 3 << 32, so the
        // last screen wins over the earlier ones whatever the positions, and within a screen the
        // lowest i wins.
        for (int i = 0; i < configs.size(); ++i) {
            if (CabinetMonitorConfig* config = configs.at(i))
                index.add(config->getStrCommPortName(), config->getDeviceID(), config->getNetportID(), config->getConnectID(),
                          (qint64(screens.size() - s) << 32) | i, config);
        }
    }
    index.finish();
}

// Looks a cabinet up by the four parts of its own address; cabinet must not be null. Without a
// position in at, the lookup goes straight to a search.
template <typename T>
T* findCabinet(const CabinetIndex<T>& index, CabinetInScreenModelData* cabinet, int at = -1)
{
    return index.find(cabinet->getStrComName(), cabinet->getDeviceID(), cabinet->getNetPortID(), cabinet->getConnnectID(), at);
}

} // namespace

// Kept in m_updateIndex from one update to the next so that the arrays' memory is reused. It holds
// entries only during updateData, which empties both indexes before it ends.
struct ScreenMonitorWidget::UpdateIndex
{
    CabinetIndex<CabinetInScreenModelData> records;
    CabinetIndex<CabinetMonitorConfig> configs;
};

// The configuration index alone, for a caller that updates several pages in one go: it covers all
// screens, so each page can use the same one instead of building its own.
class ScreenMonitorWidget::ConfigIndex
{
public:
    CabinetIndex<CabinetMonitorConfig> configs;
};

// The caller owns the index but not the configurations in it, which belong to the controller's
// data. It has to be made anew once those configurations are replaced.
std::unique_ptr<ScreenMonitorWidget::ConfigIndex> ScreenMonitorWidget::indexConfigs(StatusModelController* controller)
{
    auto index = std::make_unique<ConfigIndex>();
    configIndex(index->configs, controller);
    return index;
}

ScreenMonitorWidget::ScreenMonitorWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_screenPage = new QFrame(this);
    initScreenPage();
    // Both pages live in this layout: ensureDetail appends the detail page later, and as a hidden
    // widget takes no room in a layout, the page on show fills the whole frame.
    m_pageLayout = new QHBoxLayout(this);
    m_pageLayout->setSpacing(0);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    // Shown with the page: shown here, a page that is never brought up (the
    // other tabs of a hub) would be styled and laid out all the same.
    m_pageLayout->addWidget(m_screenPage);
    // The button holds its own look, so that the page also shows it outside
    // the hub; the two classes it switches between are all it needs.
    m_style = MonitorHubStyle::rulesNaming({QStringLiteral(".MonitorLeftShrinkBtn"), QStringLiteral(".MonitorRightShrinkBtn")});
}

ScreenMonitorWidget::~ScreenMonitorWidget()
{
    // Deleted by hand because releaseCabinetWidget may have taken the page's parent away, and Qt
    // would then no longer free it along with this widget.
    if (m_detail) {
        m_detail->releaseWidgets();
        delete m_detail;
        m_detail = nullptr;
    }
}

// Gives the same page on each call and never null. A new page starts hidden, so callers can fill
// it first and then decide whether to show it; the return signal is connected just once, with the
// making.
CabinetMonitorWidget* ScreenMonitorWidget::ensureDetail()
{
    // Made with the first cabinet opened: most screens are only watched.
    if (!m_detail) {
        m_detail = new CabinetMonitorWidget(m_controller, this);
        m_detail->hide();
        m_pageLayout->addWidget(m_detail);
        connect(m_detail, &CabinetMonitorWidget::signal_returnToolBtnClicked, this,
                &ScreenMonitorWidget::slot_returnToolBtnClicked);
    }
    return m_detail;
}

void ScreenMonitorWidget::initScreenPage()
{
    // Its view is made with the page's first show: most pages of a large
    // installation are never brought up, and the tabs read only the scene.
    m_canvas = new ScreenCanvasView(ScreenCanvasView::Build::WhenShown, m_screenPage);
    m_canvas->setCurrItemType(CabinetBaseItem::Type);
    m_scene = m_canvas->scene();
    m_scene->setBackgroundBrush(QBrush(QColor(91, 96, 106), Qt::SolidPattern));

    m_shrinkBtn = new QToolButton(m_screenPage);
    m_shrinkBtn->setFixedSize(16, 29);
    // The class of the folded state, as the column does not exist yet; applyShrink exchanges it.
    MonitorHubStyle::setStyleClass(m_shrinkBtn, QStringLiteral("MonitorLeftShrinkBtn"));
    connect(m_shrinkBtn, &QToolButton::clicked, this, &ScreenMonitorWidget::slot_shrinkBtnClicked);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(0);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->addWidget(m_shrinkBtn);
    buttonColumn->addStretch();

    auto* layout = new QHBoxLayout(m_screenPage);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    layout->addLayout(buttonColumn);
    // Kept so that ensureStatistics can append the scroll area behind the button column when the
    // column is first unfolded.
    m_screenLayout = layout;
    // The state the column starts from once it is made: each row on show but humidity. Updates
    // that come before then change these flags only.
    for (int row = 0; row < StatisticsRowCount; ++row)
        m_rowShown[row] = row != RowHumidity;
    // The column is 20 narrower than the scroll area around it. The same difference is written out
    // wherever the column's width is set, so the places have to change together.
    m_columnSize = QSize(m_statisticsWidth - 20, ScreenMonitorRules::initialStatisticsHeight(ChartHeight));
}

// Makes the chart column at the first unfolding and returns at once afterwards. m_scrollArea
// doubles as the sign that the column exists, which the row and title functions test before they
// touch a chart.
void ScreenMonitorWidget::ensureStatistics()
{
    if (m_scrollArea)
        return;
    m_scrollArea = new QScrollArea(m_screenPage);
    m_scrollArea->setFixedWidth(m_statisticsWidth);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    MonitorHubStyle::setStyleClass(m_scrollArea, QStringLiteral("NoImageScrollArea"));
    for (QScrollBar* bar : {m_scrollArea->verticalScrollBar(), m_scrollArea->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
        // Made and styled with the area, before it had its name.
        bar->style()->unpolish(bar);
        bar->style()->polish(bar);
    }

    m_statistics = new QFrame(m_screenPage);
    m_statistics->setFixedWidth(m_statisticsWidth - 20);
    m_statistics->setObjectName(QStringLiteral("ScreenMonitorRightFrame"));
    m_statistics->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Needs m_scrollArea to be set already: initStatistics ends up in applyTitles, which does
    // nothing without it and would leave the titles empty.
    initStatistics();
    // The area takes ownership of the frame here, and Qt wants the frame's layout to be in place
    // by this call.
    m_scrollArea->setWidget(m_statistics);
    m_scrollArea->hide();
    m_statistics->hide();
    m_screenLayout->addWidget(m_scrollArea);
    // What came while the column was not there.
    for (int row = 0; row < StatisticsRowCount; ++row)
        applyRow(row);
    // 1 stands for folded and 0 for unfolded; with another value no fold was applied yet, and the
    // column stays hidden as made above.
    if (m_foldApplied == 1) {
        m_scrollArea->setFixedWidth(0);
    } else if (m_foldApplied == 0) {
        m_scrollArea->show();
        m_statistics->show();
    }
    // Comes after initStatistics, which sets the initial height: an update may have stored a
    // different one in m_columnSize before the column was made.
    applyColumnSize();
}

// Brings one row in line with the stored flags and values. The margins are set along with the
// visibility because hiding a widget leaves its layout's margins as they are: 20 and 30 for a row
// on show, 0 and 0 for a hidden one.
void ScreenMonitorWidget::applyRow(int row)
{
    if (!m_scrollArea)
        return;
    const bool shown = m_rowShown[row];
    m_chartRows[row]->setContentsMargins(0, 0, 0, shown ? 20 : 0);
    m_titleRows[row]->setContentsMargins(0, 0, 0, shown ? 30 : 0);
    m_charts[row]->setVisible(shown);
    m_titles[row]->setVisible(shown);
    if (m_rowHasValues[row])
        m_charts[row]->setData(m_rowValues[row], sliceColours());
}

void ScreenMonitorWidget::applyColumnSize()
{
    if (m_statistics)
        m_statistics->setFixedSize(m_columnSize);
}

void ScreenMonitorWidget::initStatistics()
{
    auto* column = new QVBoxLayout(m_statistics);
    column->setSpacing(0);
    column->setContentsMargins(0, 16, 0, 16);
    for (int row = 0; row < StatisticsRowCount; ++row) {
        m_charts[row] = new ScreenMonitorPieChart(m_statistics);
        m_chartRows[row] = new QHBoxLayout;
        m_chartRows[row]->setSpacing(0);
        m_chartRows[row]->setContentsMargins(0, 0, 0, 20);
        m_chartRows[row]->addStretch();
        m_chartRows[row]->addWidget(m_charts[row]);
        m_chartRows[row]->addStretch();
        m_titles[row] = new LabelEx(m_statistics);
        m_titles[row]->setAlignment(Qt::AlignCenter);
        m_titles[row]->setFixedWidth(m_titleWidth);
        m_titleRows[row] = new QHBoxLayout;
        m_titleRows[row]->setSpacing(0);
        m_titleRows[row]->setContentsMargins(0, 0, 0, 30);
        m_titleRows[row]->addStretch();
        m_titleRows[row]->addWidget(m_titles[row]);
        m_titleRows[row]->addStretch();
        column->addLayout(m_chartRows[row]);
        column->addLayout(m_titleRows[row]);
    }
    column->addStretch();
    applyTitles();
    m_chartRows[RowHumidity]->setContentsMargins(0, 0, 0, 0);
    m_titleRows[RowHumidity]->setContentsMargins(0, 0, 0, 0);
    m_charts[RowHumidity]->hide();
    m_titles[RowHumidity]->hide();
    m_statistics->setFixedSize(m_statisticsWidth - 20, ScreenMonitorRules::initialStatisticsHeight(ChartHeight));
}

// Runs when the column is made and again after a change of language, since a text set through tr
// does not translate itself anew. Without the column there are no labels to write to.
void ScreenMonitorWidget::applyTitles()
{
    if (!m_scrollArea)
        return;
    m_titles[RowConnection]->setText(tr("连接状态统计"));
    m_titles[RowTemperature]->setText(tr("温度状态统计"));
    m_titles[RowHumidity]->setText(tr("湿度状态统计"));
    m_titles[RowVoltage]->setText(tr("电压状态统计"));
    m_titles[RowFan]->setText(tr("风扇状态统计"));
    m_titles[RowPower]->setText(tr("电源状态统计"));
    m_titles[RowDoor]->setText(tr("箱门状态统计"));
    m_titles[RowSmoke]->setText(tr("烟雾状态统计"));
    m_titles[RowCable]->setText(tr("排线状态统计"));
}

void ScreenMonitorWidget::applyShrink(bool collapsed)
{
    // Recorded before ensureStatistics runs, which reads it to decide whether a newly made column
    // is to show.
    m_foldApplied = collapsed ? 1 : 0;
    if (collapsed) {
        // Folding does not make the column; if there is none, only the size and the button change.
        if (m_scrollArea) {
            m_scrollArea->hide();
            m_statistics->hide();
            m_scrollArea->setFixedWidth(0);
        }
        m_columnSize.setWidth(0);
        applyColumnSize();
        MonitorHubStyle::setStyleClass(m_shrinkBtn, QStringLiteral("MonitorLeftShrinkBtn"));
    } else {
        ensureStatistics();
        m_scrollArea->show();
        m_statistics->show();
        m_scrollArea->setFixedWidth(m_statisticsWidth);
        m_columnSize.setWidth(m_statisticsWidth - 20);
        applyColumnSize();
        MonitorHubStyle::setStyleClass(m_shrinkBtn, QStringLiteral("MonitorRightShrinkBtn"));
    }
    // Set again, so that the new class takes effect; a page never shown has
    // the sheet set once, when it is.
    m_shrinkStylePending = true;
    if (m_canvas->isBuilt())
        applyShrinkStyle();
}

// Reached from applyShrink, setVisible and showEvent. The flag lets a style sheet through once per
// fold change, so the repeated calls cost nothing and setting the sheet, which makes Qt restyle
// the button, is not done twice.
void ScreenMonitorWidget::applyShrinkStyle()
{
    if (!m_shrinkStylePending)
        return;
    m_shrinkStylePending = false;
    m_shrinkBtn->setStyleSheet(m_style);
}

// Applies the fold even when the value stays the same, so the first call takes effect whatever
// m_collapsed held before.
void ScreenMonitorWidget::setShrink(bool collapsed)
{
    m_collapsed = collapsed;
    applyShrink(m_collapsed);
}

bool ScreenMonitorWidget::getShrink() const
{
    return m_collapsed;
}

void ScreenMonitorWidget::slot_shrinkBtnClicked()
{
    m_collapsed = !m_collapsed;
    applyShrink(m_collapsed);
}

QString ScreenMonitorWidget::getScreenName() const
{
    return m_screenName;
}

// Null until a cabinet has been double-clicked.
CabinetBaseItem* ScreenMonitorWidget::getDoubleClickedItem() const
{
    return m_doubleClicked.data();
}

// Takes the detail page out of this widget's ownership without deleting it; Qt hides a widget
// whose parent is changed. m_detail still points to it, and the destructor here deletes it.
void ScreenMonitorWidget::releaseCabinetWidget()
{
    if (m_detail)
        m_detail->setParent(nullptr);
}

// Scene items A, B, C come back as C, B, A. m_hover follows the scene's own order, so a position
// in this list must not be used as an index into m_hover.
QList<CabinetBaseItem*> ScreenMonitorWidget::cabinetItems() const
{
    // The scene's own list, last made first as the scene's stacking order
    // gives them: walking the scene's items sorts the whole screen each time.
    const QList<CabinetBaseItem*> made = m_scene->cabinetItems();
    QList<CabinetBaseItem*> items;
    items.reserve(made.size());
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        items << *it;
    return items;
}

// Replaces the one hover panel: the former is deleted first, so a pointer to it that a caller
// still holds is dead after this. The new panel is a hidden child of the canvas, and content that
// was never filled leaves it blank. Placing and showing it is up to the caller.
CabinetsItemToolTipWidget* ScreenMonitorWidget::makePanel(const HoverContent& content)
{
    delete m_hoverPanel.data();
    auto* tip = new CabinetsItemToolTipWidget(m_canvas);
    MonitorHubStyle::setStyleClass(tip, QStringLiteral("CabinetsItemToolTipWidget"));
    tip->hide();
    if (content.kind != HoverContent::Unfilled)
        fillPanel(tip, content);
    m_hoverPanel = tip;
    return tip;
}

// Finds what the last update stored for an item, or null if the item is null, unknown or not yet
// reached by an update. The lookup by item is built at the first call after the list changed. The
// result points into m_hover, so syncHover and releaseToolTips make it invalid.
ScreenMonitorWidget::HoverContent* ScreenMonitorWidget::hoverOf(const CabinetBaseItem* item)
{
    if (!item || m_hover.isEmpty())
        return nullptr;
    if (m_hoverIndex.isEmpty()) {
        m_hoverIndex.reserve(m_hover.size());
        for (int i = 0; i < m_hover.size(); ++i)
            m_hoverIndex.insert(m_hover.at(i).item, i);
    }
    const int at = m_hoverIndex.value(item, -1);
    if (at < 0 || m_hover.at(at).item != item || !m_hover.at(at).reached)
        return nullptr;
    return &m_hover[at];
}

// Makes m_hover[i] belong to items[i], which updateData relies on. Content of items that remain is
// moved along rather than rebuilt, because its flags tell which signals are connected: without
// them the next update would connect the same signals again and the slots would run twice.
void ScreenMonitorWidget::syncHover(const QList<CabinetBaseItem*>& items)
{
    bool same = m_hover.size() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = m_hover.at(i).item == items.at(i);
    if (same)
        return;
    QHash<const CabinetBaseItem*, HoverContent> kept;
    for (HoverContent& content : m_hover)
        kept.insert(content.item, std::move(content));
    // If the items go from A, B to B, C, then B's content moves to place 0 with its flags, C
    // starts with fresh content, and A's is dropped with the rest of kept.
    QVector<HoverContent> fresh(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const auto found = kept.find(items.at(i));
        if (found != kept.end()) {
            fresh[i] = std::move(found.value());
            kept.erase(found);
        }
        fresh[i].item = items.at(i);
    }
    m_hover = std::move(fresh);
    // The stored positions are those of the old list; hoverOf builds them anew when next asked.
    m_hoverIndex.clear();
}

// Gives the item's panel without showing it: the present one if the item still holds it, otherwise
// a new one that takes its place. Null as long as no update has reached the item.
CabinetsItemToolTipWidget* ScreenMonitorWidget::toolTipFor(CabinetBaseItem* item)
{
    const HoverContent* content = hoverOf(item);
    if (!content)
        return nullptr;
    if (m_hoverPanel && item->getWidget() == m_hoverPanel.data())
        return m_hoverPanel.data();
    CabinetsItemToolTipWidget* tip = makePanel(*content);
    // The item frees the panel if it goes first.
    item->setWidget(tip);
    m_hoverItem = item;
    return tip;
}

// Has to run before the scene's items are replaced. The connected flags go with the content: a new
// item that happens to get an old one's address would otherwise be taken for connected and never
// send its signals here.
void ScreenMonitorWidget::releaseToolTips()
{
    delete m_hoverPanel.data();
    m_hover.clear();
    m_hoverIndex.clear();
}

void ScreenMonitorWidget::setScreenName(QString name)
{
    if (!m_controller)
        return;
    // Stored before the lookup, so the name is kept even if the controller has no such screen; the
    // scene then keeps the items it had.
    m_screenName = name;
    ScreenUnitModelData* screen = m_controller->getScreenUnitModelData(name);
    if (!screen)
        return;
    // The old items' panels would stay in the canvas until it goes.
    releaseToolTips();
    m_scene->addCabinets(screen->getListModelScanCardUnion(), CabinetType_Base);
    // New items want a fit of their own at the next update.
    m_firstUpdate = true;
}

void ScreenMonitorWidget::setRowShown(int row, bool shown)
{
    m_rowShown[row] = shown;
    if (!m_scrollArea)
        return;
    m_chartRows[row]->setContentsMargins(0, 0, 0, shown ? 20 : 0);
    m_titleRows[row]->setContentsMargins(0, 0, 0, shown ? 30 : 0);
    m_charts[row]->setVisible(shown);
    m_titles[row]->setVisible(shown);
}

void ScreenMonitorWidget::setRowValues(int row, const QList<int>& values)
{
    m_rowValues[row] = values;
    // Lets applyRow tell a row that has received a record from one that has not, whose chart is
    // then left without data.
    m_rowHasValues[row] = true;
    if (m_scrollArea)
        m_charts[row]->setData(values, sliceColours());
}

void ScreenMonitorWidget::updateStatistics(ScreenUnitModelData* screen, ScreenMonitorConfig* config)
{
    if (!screen || !config || !m_controller || !m_controller->getUserConfigureInfo())
        return;
    // Nine rows less humidity, which is never counted. Each other row found switched off takes one
    // away: with fan and smoke off, 6 are left for the height.
    int visible = 8;
    const QList<MonitorStatisticsModelData*> records = screen->getListMonitorStatisticsModelData();
    for (MonitorStatisticsModelData* record : records) {
        if (!record)
            continue;
        const QList<int> values{record->getWarningData(), record->getNoWarningData(), record->getErrorData()};
        const int row = rowOf(record->getCollectType());
        if (row < 0)
            continue;
        if (row == RowConnection) {
            setRowValues(row, values);
            // The error count of the connection record is compared with the number of cabinets: 12
            // errors on 12 cabinets hide the other rows and bring the count down to 1 at this
            // point.
            if (record->getErrorData() == screen->getListModelScanCardUnion().size()) {
                for (int other = 1; other < StatisticsRowCount; ++other)
                    setRowShown(other, false);
                visible = 1;
            }
            continue;
        }
        // Hidden whatever the switches say, and not taken off the count, which leaves this row out
        // from the start. Its values are still stored when both switches are on.
        if (row == RowHumidity) {
            setRowShown(row, false);
            if (ScreenMonitorRules::featureOn(m_controller, 1002) && screenSwitchOfRow(config, row))
                setRowValues(row, values);
            continue;
        }
        if (row == RowTemperature && !config->getTempretureConfigInfo())
            continue;
        if (ScreenMonitorRules::featureOn(m_controller, featureOfRow(row)) && screenSwitchOfRow(config, row)) {
            setRowShown(row, true);
            setRowValues(row, values);
        } else {
            setRowShown(row, false);
            --visible;
        }
    }
    if (records.isEmpty()) {
        for (int other = 1; other < StatisticsRowCount; ++other)
            setRowShown(other, false);
        visible = 0;
    }
    // The full width is stored even while the column is folded. The scroll area around it is
    // hidden with a width of 0 then, so nothing of it appears.
    m_columnSize = QSize(m_statisticsWidth - 20, ScreenMonitorRules::statisticsHeight(visible, ChartHeight));
    applyColumnSize();
}

void ScreenMonitorWidget::connectItem(CabinetBaseItem* item, HoverContent& content, bool doubleClick)
{
    // By method index: a full screen makes two connections per cabinet, and
    // these need no slot object each nor a check of the signatures per call
    // (done once here). An item's leave is connected with its first enter:
    // most cabinets of a large screen are never hovered.
    struct Methods
    {
        int doubleClick, enter, onDoubleClick, onEnter;
    };
    // Looked up once for all pages. The signatures are plain text the compiler does not check, so
    // they have to be changed together with the signals and slots they name; a text without a
    // match gives -1.
    static const Methods methods = [] {
        const QMetaObject& item = CabinetBaseItem::staticMetaObject;
        const QMetaObject& page = ScreenMonitorWidget::staticMetaObject;
        const Methods found{item.indexOfSignal("signal_itemDoubleClick()"), item.indexOfSignal("signal_itemHoverEnter(QPointF)"),
                            page.indexOfSlot("slot_itemDoubleClick()"), page.indexOfSlot("slot_itemHoverEnter(QPointF)")};
        Q_ASSERT(QMetaObject::checkConnectArgs(item.method(found.doubleClick), page.method(found.onDoubleClick)));
        Q_ASSERT(QMetaObject::checkConnectArgs(item.method(found.enter), page.method(found.onEnter)));
        return found;
    }();
    // The flags matter because this runs for each cabinet in each update: without them every round
    // would add a connection and one double-click would run the slot several times. updateLanguage
    // passes false for offline cabinets, which leaves the double-click as it is.
    if (doubleClick && !content.doubleClickConnected) {
        QMetaObject::connect(item, methods.doubleClick, this, methods.onDoubleClick);
        content.doubleClickConnected = true;
    }
    if (!content.hoverConnected) {
        QMetaObject::connect(item, methods.enter, this, methods.onEnter);
        content.hoverConnected = true;
    }
}

// Called from the enter slot, before the panel shows. No leave is missed by waiting that long, as
// none can matter before the first enter.
void ScreenMonitorWidget::connectLeave(CabinetBaseItem* item, HoverContent& content)
{
    if (content.leaveConnected)
        return;
    connect(item, &CabinetBaseItem::signal_itemHoverLeave, this, &ScreenMonitorWidget::slot_itemHoverLeave);
    content.leaveConnected = true;
}

// Stores the verdict of the rules in content but paints nothing, so both callers follow it with
// paintState. The item's cabinet info must not be null, which they test beforehand.
void ScreenMonitorWidget::checkOnline(CabinetBaseItem* item, HoverContent& content,
                                      const ScreenMonitorRules::Features& features, ScreenMonitorConfig* config,
                                      CabinetMonitorConfig* cabinetConfig)
{
    ScreenMonitorRules::CabinetCheck check =
        ScreenMonitorRules::checkCabinet(m_controller, features, config, cabinetConfig, item->getCabinetInfo());
    content.kind = HoverContent::Online;
    content.state = check.state();
    for (int row = 0; row < ScreenMonitorRules::RowCount; ++row)
        content.texts[row] = std::move(check.texts[row]);
}

void ScreenMonitorWidget::paintState(CabinetBaseItem* item, const QColor& fill, const QColor& hover)
{
    item->setCabinetBackGroundColor(fill);
    item->setCabinetHoverColor(hover);
}

void ScreenMonitorWidget::fillPanel(CabinetsItemToolTipWidget* tip, const HoverContent& content)
{
    tip->setRowCount(10);
    if (content.kind == HoverContent::Online) {
        tip->setTipVisible(true);
        tip->setConnectText(QString());
        tip->setLineVisible(true);
        tip->setTemperatureText(content.texts[ScreenMonitorRules::Temperature]);
        tip->setHumidityText(QString());
        tip->setVoltageText(content.texts[ScreenMonitorRules::Voltage]);
        tip->setFanText(content.texts[ScreenMonitorRules::Fan]);
        tip->setPowerText(content.texts[ScreenMonitorRules::Power]);
        tip->setDoorText(content.texts[ScreenMonitorRules::Door]);
        tip->setSmokeText(content.texts[ScreenMonitorRules::Smoke]);
        tip->setCableText(content.texts[ScreenMonitorRules::Cable]);
        tip->setLineVisible(true);
        // Has to come after the setLineVisible(true) above, which would undo it. Warning and error
        // leave the panel's height alone, so that the rows with their texts have room.
        if (content.state == ScreenMonitorRules::Normal) {
            tip->setLineVisible(false);
            tip->setFixedHeight(25);
        }
        return;
    }
    // Reached for content that is not online; makePanel keeps unfilled content away. The
    // translation context is written out here and has to stay the same as the one the translations
    // are stored under.
    tip->setConnectText(QCoreApplication::translate("monitorhub::ScreenMonitorWidget", "故障"));
    tip->setTemperatureText(QString());
    tip->setHumidityText(QString());
    tip->setVoltageText(QString());
    tip->setFanText(QString());
    tip->setPowerText(QString());
    tip->setDoorText(QString());
    tip->setSmokeText(QString());
    tip->setCableText(QString());
    tip->setLineVisible(false);
    tip->setTipVisible(false);
    tip->setFixedHeight(25);
}

void ScreenMonitorWidget::refreshHoverPanel()
{
    // A panel on show follows the notification, as it says what the update found.
    if (!m_hoverPanel)
        return;
    // Owner, visibility and position are read before makePanel deletes the panel they come from.
    const QPointer<CabinetBaseItem> owner = m_hoverItem;
    const bool shown = m_hoverPanel->isVisible();
    const QPoint at = m_hoverPanel->pos();
    const HoverContent* content = owner ? hoverOf(owner.data()) : nullptr;
    // The owner is gone or has no content any more, so the panel would have nothing left to tell.
    if (!content) {
        delete m_hoverPanel.data();
        return;
    }
    CabinetsItemToolTipWidget* tip = makePanel(*content);
    owner->setWidget(tip);
    tip->move(at);
    if (shown) {
        tip->show();
        tip->raise();
    }
}

void ScreenMonitorWidget::updateData(QString name)
{
    updateData(std::move(name), nullptr);
}

void ScreenMonitorWidget::updateData(QString name, const ConfigIndex* shared)
{
    if (!m_controller)
        return;
    m_screenName = name;
    ScreenUnitModelData* live = m_controller->getScreenUnitModelData(name);
    if (!live)
        return;
    // No event is processed from here to the end, so no notification can
    // free the records walked: each item copies its own and keeps only that.
    ScreenUnitModelData* screen = live;
    if (m_firstUpdate) {
        // A canvas without its view yet is fitted when it is first shown.
        if (m_canvas->isBuilt())
            m_canvas->slot_zoomTofit();
        m_firstUpdate = false;
    }
    // The fit above is done even without a configuration, but the statistics and items then keep
    // what they last showed.
    ScreenMonitorConfig* config = m_controller->getMonitorConfigData() ? m_controller->getScreenMonitorConfig(name) : nullptr;
    if (!config)
        return;
    updateStatistics(screen, config);

    if (!m_updateIndex)
        m_updateIndex = std::make_unique<UpdateIndex>();
    recordIndex(m_updateIndex->records, screen->getListModelScanCardUnion());
    if (!shared)
        configIndex(m_updateIndex->configs, m_controller);
    const CabinetIndex<CabinetInScreenModelData>& records = m_updateIndex->records;
    const CabinetIndex<CabinetMonitorConfig>& configs = shared ? shared->configs : m_updateIndex->configs;
    const ScreenMonitorRules::Features features = ScreenMonitorRules::Features::of(m_controller);
    const QColor offlineFill = ScreenMonitorRules::fillColour(ScreenMonitorRules::Offline);
    const QList<CabinetBaseItem*> items = m_scene->cabinetItems();
    // A scene without its view yet is drawn whole when the view is made; an
    // item's update would only be collected for no one.
    const bool drawn = m_canvas->isBuilt();
    // Has to come before the loop, which reads m_hover with the same i as items.
    syncHover(items);
    for (int i = 0; i < items.size(); ++i) {
        CabinetBaseItem* item = items.at(i);
        HoverContent& content = m_hover[i];
        // Set ahead of the tests below, so that hoverOf finds the item even if the loop skips it;
        // content that was never filled then gives a blank panel.
        content.reached = true;
        CabinetInScreenModelData* cabinet = item->getCabinetInfo();
        if (!cabinet)
            continue;
        // Overwrites the item's own copy, so the checks below see the new readings; an item
        // without a record goes on with its former ones. i is just a first guess that hits when
        // records and items come in the same order.
        if (CabinetInScreenModelData* record = findCabinet(records, cabinet, i))
            *cabinet = *record;
        if (!cabinet->monitorData())
            continue;
        connectItem(item, content, true);
        // Taken before checkOnline overwrites them, for the comparison at the end of the loop. A
        // change from Normal to Warning asks for a redraw; a cabinet that stays at Warning with
        // new texts does not, as the texts appear only in the panel.
        const HoverContent::Kind wasKind = content.kind;
        const ScreenMonitorRules::CabinetState wasState = content.state;
        item->setIsDrawOffline(!cabinet->getIsOnline());
        if (cabinet->getIsOnline()) {
            checkOnline(item, content, features, config, findCabinet(configs, cabinet, i));
            paintState(item, ScreenMonitorRules::fillColour(content.state), ScreenMonitorRules::hoverColour(content.state));
        } else {
            content.kind = HoverContent::Offline;
            for (QString& text : content.texts)
                text.clear();
            // Set on the change to offline only, as the colour does not depend on the readings.
            if (wasKind != HoverContent::Offline)
                item->setCabinetOfflineBorderColor(offlineFill);
        }
        // Only a cabinet whose look changed is drawn again.
        if (drawn && (wasKind != content.kind || wasState != content.state))
            item->update();
    }
    // Only their memory is kept: the records may go with the next notification.
    m_updateIndex->records.clear();
    m_updateIndex->configs.clear();
    // Comes after the loop because the panel is filled from the content the loop has just written.
    refreshHoverPanel();
    // The detail page is the one of the two pages shown, also while the
    // page's tab or window is not on screen: it must not keep old readings.
    if (m_detail && !m_detail->isHidden() && m_doubleClicked)
        m_detail->setCabinetData(m_screenName, m_doubleClicked.data());
}

// The texts in m_hover were put together in the former language, so the checks run again to renew
// them. Unlike updateData this takes over no new records: it works with the readings the items
// already hold.
void ScreenMonitorWidget::updateLanguage()
{
    applyTitles();
    if (m_detail)
        m_detail->updateLanguage();
    m_canvas->updateLanguage();
    // Hidden before refreshHoverPanel runs at the end, which restores the visibility it finds and
    // so leaves the new panel hidden.
    if (m_hoverPanel)
        m_hoverPanel->hide();
    if (!m_controller || !m_controller->getScreenModeData() || !m_controller->getMonitorConfigData())
        return;
    ScreenUnitModelData* screen = m_controller->getScreenUnitModelData(m_screenName);
    ScreenMonitorConfig* config = m_controller->getScreenMonitorConfig(m_screenName);
    if (!screen || !config)
        return;
    updateStatistics(screen, config);
    // Tells which cabinets belong to this screen; items whose key is not in it are passed over.
    // The configuration used for the check comes from the index over all screens below, where a
    // later screen's entry can replace this one's.
    QHash<QString, CabinetMonitorConfig*> own;
    for (CabinetMonitorConfig* cabinetConfig : config->getListCabinetsInScreen()) {
        if (!cabinetConfig)
            continue;
        const QString key = ScreenMonitorRules::cabinetKey(cabinetConfig->getStrCommPortName(), cabinetConfig->getDeviceID(),
                                                           cabinetConfig->getConnectID(), cabinetConfig->getNetportID());
        if (!own.contains(key))
            own.insert(key, cabinetConfig);
    }
    const QHash<QString, CabinetMonitorConfig*> configs = ScreenMonitorRules::cabinetConfigIndex(m_controller);
    const ScreenMonitorRules::Features features = ScreenMonitorRules::Features::of(m_controller);
    for (CabinetBaseItem* item : m_scene->cabinetItems()) {
        HoverContent* found = hoverOf(item);
        if (!found)
            continue;
        HoverContent& content = *found;
        CabinetInScreenModelData* cabinet = item->getCabinetInfo();
        if (!cabinet || !own.contains(ScreenMonitorRules::cabinetKey(cabinet)) || !cabinet->monitorData())
            continue;
        if (cabinet->getIsOnline()) {
            checkOnline(item, content, features, config, configs.value(ScreenMonitorRules::cabinetKey(cabinet)));
            paintState(item, ScreenMonitorRules::fillColour(content.state), ScreenMonitorRules::hoverColour(content.state));
            connectItem(item, content, true);
        } else {
            paintState(item, ScreenMonitorRules::fillColour(ScreenMonitorRules::Error),
                       ScreenMonitorRules::hoverColour(ScreenMonitorRules::Error));
            content.kind = HoverContent::Offline;
            for (QString& text : content.texts)
                text.clear();
            connectItem(item, content, false);
        }
    }
    // The panel's titles and texts in the new language at the next hover.
    refreshHoverPanel();
}

// Compares the four parts of the address instead of the pointers, because the caller's record need
// not be the object the item holds. An offline or unknown cabinet leaves the screen page up.
void ScreenMonitorWidget::showCabinetDetail(CabinetInScreenModelData* cabinet)
{
    if (!cabinet)
        return;
    for (CabinetBaseItem* item : cabinetItems()) {
        CabinetInScreenModelData* record = item->getCabinetInfo();
        if (!record || record->getStrComName() != cabinet->getStrComName() || record->getDeviceID() != cabinet->getDeviceID()
            || record->getNetPortID() != cabinet->getNetPortID() || record->getConnnectID() != cabinet->getConnnectID()
            || !record->getIsOnline())
            continue;
        ensureDetail()->setCabinetData(m_screenName, item);
        m_screenPage->hide();
        m_detail->show();
        break;
    }
    m_scene->update();
}

void ScreenMonitorWidget::slot_itemHoverEnter(QPointF point)
{
    auto* item = qobject_cast<CabinetBaseItem*>(sender());
    // The point comes in scene coordinates, while the panel is a child of the canvas and is moved
    // in widget coordinates. Hover events reach an item through a view, so the view exists by now.
    const QPoint at = m_canvas->view()->mapFromScene(point);
    if (m_hoverPanel)
        m_hoverPanel->hide();
    HoverContent* content = hoverOf(item);
    if (!content)
        return;
    connectLeave(item, *content);
    CabinetsItemToolTipWidget* tip = makePanel(*content);
    item->setWidget(tip);
    m_hoverItem = item;
    tip->move(at);
    tip->show();
    tip->raise();
}

// The panel is hidden but not deleted, so a later update can still refresh it and toolTipFor can
// still hand it out.
void ScreenMonitorWidget::slot_itemHoverLeave()
{
    if (m_hoverPanel)
        m_hoverPanel->hide();
}

void ScreenMonitorWidget::slot_itemDoubleClick()
{
    auto* item = qobject_cast<CabinetBaseItem*>(sender());
    if (!item)
        return;
    // Remembered for updateData, which refills an open detail page from this item.
    m_doubleClicked = item;
    emit signal_doubleClicked(item->getCabinetInfo(), true);
    ensureDetail()->setCabinetData(m_screenName, item);
    // An offline cabinet leaves the screen page up: the detail page has been filled for it but
    // stays hidden.
    if (item->getCabinetInfo() && item->getCabinetInfo()->getIsOnline()) {
        m_screenPage->hide();
        m_detail->show();
    }
}

// The detail page is only hidden, so the next cabinet opened reuses it.
void ScreenMonitorWidget::slot_returnToolBtnClicked()
{
    emit signal_returnToolBtnClicked(false);
    if (m_detail)
        m_detail->hide();
    m_screenPage->show();
    m_canvas->slot_zoomTofit();
}

// QWidget's show and hide both come through here. Hiding leaves the canvas built, so the view is
// made for the first show and kept.
void ScreenMonitorWidget::setVisible(bool visible)
{
    // The canvas is made before the page shows, so that it shows with it.
    if (visible) {
        m_canvas->build();
        applyShrinkStyle();
    }
    QFrame::setVisible(visible);
}

void ScreenMonitorWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Shown with a parent, without a show of its own.
    applyShrinkStyle();
    m_canvas->slot_zoomTofit();
}

} // namespace monitorhub
