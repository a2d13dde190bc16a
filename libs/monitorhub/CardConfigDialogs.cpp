/*
 * Lets the user set fan, power supply and monitor card counts for the cabinets selected on a
 * canvas, with one tab per screen. setScreenNames builds the pages, loads each one's working
 * record from the controller's live one and marks the canvas items. A selection fills the side
 * panel from the working record, and panel edits go through selectedMatches to the working entries
 * and canvas items of the selected cabinets. On confirm each page copies its working record over
 * the live one. Records and items are tied together by a key of port name, device, net port and
 * connection.
 */
#include "CardConfigDialogs.h"

#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CheckBoxEx.h"
#include "FanCabinetItem.h"
#include "FanConfigInfo.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorCardConfigItem.h"
#include "MonitorConfigData.h"
#include "MonitorDialogChrome.h"
#include "MonitorGraphicsView.h"
#include "PowerSupplyCabinetItem.h"
#include "RadioButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "VoltageConfigInfo.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace monitorhub {

namespace {

const QColor CanvasBackground(91, 96, 106);

// The range goes in before the value, so the box clamps a start value outside it: the power page
// asks for 1 in a range of 2 to 4 and starts at 2. Callers connect valueChanged afterwards, so
// these first values reach no slot.
QSpinBox* makeCountBox(QWidget* parent, int width, int min, int max, int value)
{
    auto* box = new QSpinBox(parent);
    box->setFixedWidth(width);
    box->setRange(min, max);
    box->setValue(value);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    return box;
}

LabelEx* panelLabel(QWidget* parent, int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new LabelEx(parent);
    label->setFixedWidth(width);
    label->setAlignment(alignment);
    return label;
}

// The separator keeps neighbouring numbers apart: device 1 with port 12 and device 11 with port 2
// would both read 112 if the fields were simply joined.
QString key(const QString& comm, int device, int netPort, int connect)
{
    return comm + QLatin1Char('\x1f') + QString::number(device) + QLatin1Char('\x1f') + QString::number(netPort)
           + QLatin1Char('\x1f') + QString::number(connect);
}

} // namespace

// ---- page ------------------------------------------------------------------

CardConfigPage::CardConfigPage(StatusModelController* controller, int itemType, int panelWidth, bool lastWins,
                               QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_itemType(itemType)
    , m_lastWins(lastWins)
{
    setObjectName(QStringLiteral("ConfigCenterWidget"));
    m_canvas = new ScreenCanvasView(this);
    m_canvas->view()->setCursor(Qt::ArrowCursor);
    m_canvas->view()->setDragMode(QGraphicsView::RubberBandDrag);
    m_canvas->setCurrItemType(itemType);
    connect(m_canvas, &ScreenCanvasView::signal_sceneItemSelectChanged, this,
            [this] { slot_sceneItemSelectChanged(); });
    m_splitLine = MonitorDialogChrome::splitLine(this, true);
    m_panel = new QFrame(this);
    m_panel->setFixedWidth(panelWidth);
    // Owned by the page and deleted in its destructor, unlike m_live, which points into the
    // controller's list. Panel edits go here, so selectedMatches and workingEntry search this
    // record and not the live one.
    m_working = new ScreenMonitorConfig;
}

CardConfigPage::~CardConfigPage()
{
    // The canvas drops its selected items as it goes and would report that
    // to a page that is already half gone.
    disconnect(m_canvas, nullptr, this, nullptr);
    delete m_working;
}

// Each derived constructor calls this last. setHintVisible(true) reaches the labels and boxes of
// the derived panel, so they must exist by then, and the page starts with the hint because nothing
// is selected yet.
void CardConfigPage::finishLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_canvas);
    layout->addWidget(m_splitLine);
    layout->addWidget(m_panel);
    setHintVisible(true);
}

QString CardConfigPage::keyOf(const CabinetMonitorConfig* entry)
{
    return key(entry->getStrCommPortName(), entry->getDeviceID(), entry->getNetportID(), entry->getConnectID());
}

QString CardConfigPage::keyOf(CabinetBaseItem* item)
{
    CabinetInScreenModelData* cabinet = item->getCabinetInfo();
    if (!cabinet)
        return QString();
    return key(cabinet->getStrComName(), cabinet->getDeviceID(), cabinet->getNetPortID(), cabinet->getConnnectID());
}

CardCabinetKey CardConfigPage::cabinetKey(const CabinetMonitorConfig* entry)
{
    return {entry->getStrCommPortName(), entry->getDeviceID(), entry->getNetportID(), entry->getConnectID()};
}

// Reads the same four fields as the overload for records, in the same order, since the two results
// are compared with each other. An item without cabinet info gets an empty name and -1 three times
// instead of a null access.
CardCabinetKey CardConfigPage::cabinetKey(CabinetBaseItem* item)
{
    CabinetInScreenModelData* cabinet = item->getCabinetInfo();
    if (!cabinet)
        return {QString(), -1, -1, -1};
    return {cabinet->getStrComName(), cabinet->getDeviceID(), cabinet->getNetPortID(), cabinet->getConnnectID()};
}

void CardConfigPage::setScreenName(const QString& name)
{
    m_screenName = name;
    loadScreenConfig();
}

// Picks the live record by screen name and fills the working copy from it. When a name occurs
// twice, m_lastWins decides: with records A, B, A the fan page, built with false, stops at the
// first A, while the power and monitor card pages go on to the last. If there is no scene,
// controller or configuration data, or no name matches, m_working and m_live stay as they were.
void CardConfigPage::loadScreenConfig()
{
    m_scene = m_canvas->scene();
    if (!m_scene || !m_controller || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig* found = nullptr;
    for (ScreenMonitorConfig* screen : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen && screen->getStrScreenName() == m_screenName) {
            found = screen;
            if (!m_lastWins)
                break;
        }
    }
    if (found) {
        *m_working = *found;
        m_live = found;
    }
}

// Writes through the pointer kept by loadScreenConfig, so the controller must not delete that
// record while the dialog is open. A page that found no record has nothing to write to and does
// nothing.
void CardConfigPage::saveScreenConfig()
{
    if (m_live)
        *m_live = *m_working;
}

void CardConfigPage::updateLanguage() { m_canvas->updateLanguage(); }

void CardConfigPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_canvas->slot_zoomTofit();
}

// m_scene is null until loadScreenConfig or a selection change has fetched it. The type test has
// to stay ahead of the static_cast, which checks nothing itself: casting a scene item of another
// type would be undefined behaviour.
QList<ConfigCabinetItem*> CardConfigPage::selectedItems() const
{
    QList<ConfigCabinetItem*> items;
    if (!m_scene)
        return items;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        if (item->type() == m_itemType)
            items << static_cast<ConfigCabinetItem*>(item);
    }
    return items;
}

// Joins the working records to the selected canvas items by cabinet key; the edit slots work on
// these pairs. Every record is paired with every selected item of its key, so one record shown by
// two selected items gives two pairs. A selected item without a record gives none, and neither
// does a record whose item is not selected.
QList<CardConfigPage::Match> CardConfigPage::selectedMatches() const
{
    // Indexed by key: a selection of thousands of cabinets stays linear. A
    // multi-hash, so that no key needs a list of its own.
    QList<Match> matches;
    if (!m_scene)
        return matches;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    QMultiHash<CardCabinetKey, ConfigCabinetItem*> byKey;
    byKey.reserve(selected.size());
    for (QGraphicsItem* item : selected) {
        if (item->type() == m_itemType) {
            auto* cabinet = static_cast<ConfigCabinetItem*>(item);
            byKey.insert(cabinetKey(cabinet), cabinet);
        }
    }
    if (byKey.isEmpty())
        return matches;
    matches.reserve(byKey.size());
    for (CabinetMonitorConfig* entry : m_working->getListCabinetsInScreen()) {
        const CardCabinetKey key = cabinetKey(entry);
        // Items of equal key lie next to each other in the hash, so the walk starts at the first
        // and must stop where the key changes; without that test it would run on into other
        // cabinets.
        for (auto found = byKey.constFind(key); found != byKey.constEnd() && found.key() == key; ++found)
            matches << Match(entry, found.value());
    }
    return matches;
}

CabinetMonitorConfig* CardConfigPage::workingEntry(const CardCabinetKey& wanted) const
{
    for (CabinetMonitorConfig* entry : m_working->getListCabinetsInScreen()) {
        if (cabinetKey(entry) == wanted)
            return entry;
    }
    return nullptr;
}

// ---- fans ------------------------------------------------------------------

FanConfigCenterContentWidget::FanConfigCenterContentWidget(StatusModelController* controller, QWidget* parent)
    : CardConfigPage(controller, FanCabinetItem::Type, 220, false, parent)
{
    m_fanLabel = panelLabel(m_panel, 70, Qt::AlignRight | Qt::AlignVCenter);
    m_fanBox = makeCountBox(m_panel, 50, 0, 4, 4);
    m_spacer = new QLabel(m_panel);
    m_spacer->setFixedWidth(40);
    m_pulseLabel = panelLabel(m_panel, 70, Qt::AlignRight | Qt::AlignVCenter);
    m_pulseBox = makeCountBox(m_panel, 50, 1, 8, 1);
    m_unitLabel = panelLabel(m_panel, 40);
    m_hint = panelLabel(m_panel, 190);
    // The longer languages take two lines.
    m_hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(15, 20, 15, 20);
    auto* row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    row1->setSpacing(10);
    row1->addWidget(m_fanLabel);
    row1->addWidget(m_fanBox);
    row1->addWidget(m_spacer);
    auto* row2 = new QHBoxLayout;
    row2->setContentsMargins(0, 0, 0, 0);
    row2->setSpacing(10);
    row2->addWidget(m_pulseLabel);
    row2->addWidget(m_pulseBox);
    row2->addWidget(m_unitLabel);
    layout->addLayout(row1);
    layout->addSpacing(10);
    layout->addLayout(row2);
    layout->addSpacing(200);
    layout->addWidget(m_hint);
    layout->addStretch();
    connect(m_fanBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FanConfigCenterContentWidget::slot_fanNumbervalueChanged);
    connect(m_pulseBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FanConfigCenterContentWidget::slot_pulseNumbervalueChanged);
    updateLanguage();
    finishLayout();
}

void FanConfigCenterContentWidget::setHintVisible(bool show)
{
    m_hint->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{m_fanLabel, m_fanBox, m_spacer, m_pulseLabel, m_pulseBox, m_unitLabel})
        w->setVisible(!show);
}

void FanConfigCenterContentWidget::updateLanguage()
{
    m_fanLabel->setText(tr("风扇个数"));
    m_pulseLabel->setText(tr("脉冲个数"));
    m_unitLabel->setText(tr("个/转"));
    m_hint->setText(tr("请选中需要设置的接收卡！"));
    CardConfigPage::updateLanguage();
}

void FanConfigCenterContentWidget::firstMarking(ScreenMonitorConfig*, CabinetMonitorConfig* entry,
                                                ConfigCabinetItem* item)
{
    const int fans = entry->getFanConfigInfo()->getFanCount();
    if (fans == 0 || entry->getMonitorCardConfigInfo()->getMonitorCardCount() == 0)
        static_cast<FanCabinetItem*>(item)->setIsConfigFan(false);
    item->setNumber(fans);
}

// The box is limited to 0 to 4, so the cast to unsigned char loses nothing. An item counts as
// configured only when the fan count and the cabinet's monitor card count are both above zero: 2
// fans with no monitor card are stored as 2, but the mark is off.
void FanConfigCenterContentWidget::slot_fanNumbervalueChanged(int value)
{
    for (const Match& m : selectedMatches()) {
        m.first->getFanConfigInfo()->setFanCount(static_cast<unsigned char>(value));
        m.second->setNumber(value);
        static_cast<FanCabinetItem*>(m.second)->setIsConfigFan(
            value != 0 && m.first->getMonitorCardConfigInfo()->getMonitorCardCount() != 0);
    }
}

void FanConfigCenterContentWidget::slot_pulseNumbervalueChanged(int value)
{
    for (const Match& m : selectedMatches())
        m.first->getFanConfigInfo()->setPaulsNum(value);
}

void FanConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    m_scene = m_canvas->scene();
    const QList<ConfigCabinetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        setHintVisible(true);
        return;
    }
    setHintVisible(false);
    // The first selected item stands for the whole selection and its record fills the boxes. Qt
    // returns selected items in no particular order, so with mixed counts nothing may depend on
    // which cabinet that is.
    const CardCabinetKey reference = cabinetKey(selected.first());
    QSet<CardCabinetKey> selectedKeys;
    for (ConfigCabinetItem* item : selected)
        selectedKeys.insert(cabinetKey(item));
    for (CabinetMonitorConfig* entry : m_working->getListCabinetsInScreen()) {
        const CardCabinetKey k = cabinetKey(entry);
        if (k == reference) {
            setHintVisible(false);
            // Without the blockers these setValue calls would run the valueChanged slots and write
            // the reference cabinet's numbers into every selected cabinet: picking one with 2 fans
            // and one with 4 would level them before the user edits anything.
            const QSignalBlocker fanBlock(m_fanBox);
            const QSignalBlocker pulseBlock(m_pulseBox);
            m_fanBox->setValue(entry->getFanConfigInfo()->getFanCount());
            m_pulseBox->setValue(entry->getFanConfigInfo()->getPaulsNum());
        }
        if (selectedKeys.contains(k) && entry->getMonitorCardConfigInfo()->getMonitorCardCount() == 0)
            setHintVisible(true);
    }
}

// ---- power supplies --------------------------------------------------------

PowerConfigCenterContentWidget::PowerConfigCenterContentWidget(StatusModelController* controller, QWidget* parent)
    : CardConfigPage(controller, PowerSupplyCabinetItem::Type, 200, true, parent)
{
    m_unknown = new RadioButtonEx(m_panel);
    m_unknown->setFixedWidth(160);
    m_scanner = new RadioButtonEx(m_panel);
    m_scanner->setFixedWidth(160);
    m_monitor = new RadioButtonEx(m_panel);
    m_monitor->setFixedWidth(160);
    m_countLabel = panelLabel(m_panel, 85, Qt::AlignCenter);
    m_countBox = makeCountBox(m_panel, 65, 2, 4, 1);
    m_hint = panelLabel(m_panel, 170);
    // The longer languages take two lines.
    m_hint->setWordWrap(true);
    m_unknown->setChecked(true);
    m_scanner->setChecked(true);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(20, 24, 20, 20);
    layout->addWidget(m_unknown);
    layout->addSpacing(10);
    layout->addWidget(m_scanner);
    layout->addSpacing(10);
    layout->addWidget(m_monitor);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_countLabel);
    row->addWidget(m_countBox);
    layout->addLayout(row);
    layout->addSpacing(200);
    layout->addWidget(m_hint);
    layout->addStretch();
    connect(m_unknown, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_unknownClicked);
    connect(m_scanner, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_scannerCardClicked);
    connect(m_monitor, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_monitorCardClicked);
    connect(m_countBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PowerConfigCenterContentWidget::slot_powerNumbervalueChanged);
    updateLanguage();
    finishLayout();
}

void PowerConfigCenterContentWidget::setHintVisible(bool show)
{
    m_hint->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{m_unknown, m_scanner, m_monitor, m_countLabel, m_countBox})
        w->setVisible(!show);
}

void PowerConfigCenterContentWidget::updateLanguage()
{
    m_unknown->setText(tr("未知"));
    m_scanner->setText(tr("接收卡电源"));
    m_monitor->setText(tr("监控卡电源"));
    m_countLabel->setText(tr("电源路数"));
    m_hint->setText(tr("请选中需要设置的接收卡！"));
    CardConfigPage::updateLanguage();
}

void PowerConfigCenterContentWidget::setRadioQuietly(RadioButtonEx* radio, void (PowerConfigCenterContentWidget::*)(),
                                                     bool checked)
{
    // clicked() is not emitted by setChecked; the block keeps toggled quiet too.
    const QSignalBlocker block(radio);
    radio->setChecked(checked);
}

void PowerConfigCenterContentWidget::setUnknownChecked(bool checked)
{
    setRadioQuietly(m_unknown, &PowerConfigCenterContentWidget::slot_unknownClicked, checked);
}

void PowerConfigCenterContentWidget::setScannerCardChecked(bool checked)
{
    setRadioQuietly(m_scanner, &PowerConfigCenterContentWidget::slot_scannerCardClicked, checked);
}

void PowerConfigCenterContentWidget::setMonitorCardChecked(bool checked)
{
    setRadioQuietly(m_monitor, &PowerConfigCenterContentWidget::slot_monitorCardClicked, checked);
}

void PowerConfigCenterContentWidget::setPowerNumberDisabled(bool disabled) { m_countBox->setDisabled(disabled); }

// Has to run after setHintVisible(false), which shows all the panel's controls, the monitor card
// radio included; this then takes that radio away when the screen does not collect monitor card
// data.
void PowerConfigCenterContentWidget::updateSourceRadioVisible()
{
    m_monitor->setVisible(m_working->getIsCollectMonitorCardInfo());
    m_unknown->setVisible(true);
    m_scanner->setVisible(true);
}

// Sets range and value independently: a minimum above the maximum leaves the range alone, and a
// negative value leaves the value alone. So (2, 4, -1) changes only the range and (1, 0, n) only
// the value. A new range can still move the value, as when a box at 7 drops to 4 under 2 to 4, and
// the blocker keeps that from being written into the selected records.
void PowerConfigCenterContentWidget::setCountQuietly(int min, int max, int value)
{
    const QSignalBlocker block(m_countBox);
    if (min <= max)
        m_countBox->setRange(min, max);
    if (value >= 0)
        m_countBox->setValue(value);
}

// Decides from the live record how a cabinet first appears. The collect type is 1 for the scanner
// card, 2 for the monitor card and 5 for unknown, as the three click slots write them. The panel
// is shared by all cabinets of the page, so a later entry overwrites the radio and box state set
// for an earlier one; slot_sceneItemSelectChanged sets it anew for a selection.
void PowerConfigCenterContentWidget::firstMarking(ScreenMonitorConfig* live, CabinetMonitorConfig* entry,
                                                  ConfigCabinetItem* item)
{
    // The normalised source and count go into the working copy only: Cancel
    // leaves the live record as it was.
    CabinetMonitorConfig* target = workingEntry(cabinetKey(entry));
    VoltageConfigInfo* power = entry->getVoltageExConfigInfo();
    VoltageConfigInfo* write = target ? target->getVoltageExConfigInfo() : nullptr;
    auto* mark = static_cast<PowerSupplyCabinetItem*>(item);
    int n = power->getPowerSupplyCount();
    const int source = power->getCollectType();
    const bool monitorCards = entry->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
    auto setSource = [write](int value) {
        if (write)
            write->setCollectType(value);
    };
    // n is captured by reference, so the setNumber calls that follow see the corrected count. 3
    // stays 3, while 0 or 6 becomes 4 on the item and in the working record, if there is one.
    auto limitCount = [write, &n] {
        if (n < 2 || n > 4) {
            n = 4;
            if (write)
                write->setPowerSupplyCount(4);
        }
    };
    // A screen that collects no monitor card data turns its cabinets to unknown in the working
    // copy, whatever type the live record holds; the count is kept and still decides the mark.
    if (!live->getIsCollectMonitorCardInfo()) {
        setSource(5);
        item->setNumber(n);
        mark->setIsConfigPowerSupply(n != 0);
        setPowerNumberDisabled(true);
        setUnknownChecked(true);
        return;
    }
    if (monitorCards) {
        if (source == 1) {
            limitCount();
            setPowerNumberDisabled(false);
            setScannerCardChecked(true);
        } else if (source == 5) {
            setPowerNumberDisabled(true);
            setUnknownChecked(true);
        } else if (source == 2) {
            setPowerNumberDisabled(false);
            setMonitorCardChecked(true);
        }
        item->setNumber(n);
        mark->setIsConfigPowerSupply(n != 0);
        return;
    }
    // Type 1 has to be tested before n == 0: limitCount turns its 0 into 4, so such a cabinet ends
    // up configured with 4 instead of falling through to unknown. Type 2 is not kept without a
    // monitor card and becomes 5 in the working record.
    if (source == 1) {
        limitCount();
        mark->setIsConfigPowerSupply(true);
        item->setNumber(n);
        setPowerNumberDisabled(false);
        setScannerCardChecked(true);
    } else if (source == 2 || n == 0) {
        mark->setIsConfigPowerSupply(false);
        setSource(5);
        setPowerNumberDisabled(true);
        setUnknownChecked(true);
    } else if (source == 5) {
        item->setNumber(n);
        mark->setIsConfigPowerSupply(true);
        setPowerNumberDisabled(true);
        setUnknownChecked(true);
    }
}

// Only the type changes; the count stays in the record, so a later click on another source finds
// it again. The box is disabled inside the loop and thus only if a record matches.
void PowerConfigCenterContentWidget::slot_unknownClicked()
{
    for (const Match& m : selectedMatches()) {
        setPowerNumberDisabled(true);
        m.first->getVoltageExConfigInfo()->setCollectType(5);
    }
}

// The range is narrowed first and quietly, so a clamped box value does not reach the records. Each
// record then keeps its own count if that is 2 to 4 and otherwise gets 4, and the box ends on the
// last one: counts 3 and 7 become 3 and 4, and the box shows 4.
void PowerConfigCenterContentWidget::slot_scannerCardClicked()
{
    setCountQuietly(2, 4, -1);
    for (const Match& m : selectedMatches()) {
        setPowerNumberDisabled(false);
        VoltageConfigInfo* power = m.first->getVoltageExConfigInfo();
        power->setCollectType(1);
        int n = power->getPowerSupplyCount();
        if (n < 2 || n > 4) {
            power->setPowerSupplyCount(4);
            n = 4;
        }
        m.second->setNumber(n);
        static_cast<PowerSupplyCabinetItem*>(m.second)->setIsConfigPowerSupply(true);
        setCountQuietly(1, 0, n);
    }
}

// Allows 0 to 8 and, unlike the scanner card source, leaves each count alone: 6 stays 6 here. For
// a cabinet without a monitor card the type is written too, but the mark is cleared.
void PowerConfigCenterContentWidget::slot_monitorCardClicked()
{
    setCountQuietly(0, 8, -1);
    for (const Match& m : selectedMatches()) {
        setPowerNumberDisabled(false);
        VoltageConfigInfo* power = m.first->getVoltageExConfigInfo();
        power->setCollectType(2);
        const int n = power->getPowerSupplyCount();
        m.second->setNumber(n);
        static_cast<PowerSupplyCabinetItem*>(m.second)->setIsConfigPowerSupply(
            n != 0 && m.first->getMonitorCardConfigInfo()->getMonitorCardCount() != 0);
        setCountQuietly(1, 0, n);
    }
}

// Each record follows the rule of its own source, since a selection can mix them. With the box at
// 7, a type 2 record gets 7 while a type 1 record gets qBound(2, 7, 4), which is 4. On a screen
// that collects no monitor card data, a count change also switches the record to type 1.
void PowerConfigCenterContentWidget::slot_powerNumbervalueChanged(int value)
{
    const bool collects = m_working->getIsCollectMonitorCardInfo();
    for (const Match& m : selectedMatches()) {
        VoltageConfigInfo* power = m.first->getVoltageExConfigInfo();
        auto* mark = static_cast<PowerSupplyCabinetItem*>(m.second);
        const int source = power->getCollectType();
        if (!collects) {
            power->setCollectType(1);
            power->setPowerSupplyCount(static_cast<unsigned char>(value));
            m.second->setNumber(value);
            mark->setIsConfigPowerSupply(true);
        } else if (source == 1) {
            const int n = qBound(2, value, 4);
            power->setPowerSupplyCount(static_cast<unsigned char>(n));
            m.second->setNumber(n);
            mark->setIsConfigPowerSupply(true);
        } else if (source == 2 || source == 5) {
            power->setPowerSupplyCount(static_cast<unsigned char>(value));
            m.second->setNumber(value);
            mark->setIsConfigPowerSupply(value != 0 && m.first->getMonitorCardConfigInfo()->getMonitorCardCount() != 0);
        }
    }
}

void PowerConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    m_scene = m_canvas->scene();
    const QList<ConfigCabinetItem*> selected = selectedItems();
    const bool collects = m_working->getIsCollectMonitorCardInfo();
    if (selected.isEmpty()) {
        setHintVisible(true);
        return;
    }
    const CardCabinetKey reference = cabinetKey(selected.first());
    QSet<CardCabinetKey> selectedKeys;
    for (ConfigCabinetItem* item : selected)
        selectedKeys.insert(cabinetKey(item));
    for (CabinetMonitorConfig* entry : m_working->getListCabinetsInScreen()) {
        const CardCabinetKey k = cabinetKey(entry);
        VoltageConfigInfo* power = entry->getVoltageExConfigInfo();
        const bool monitorCards = entry->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
        if (k == reference) {
            setHintVisible(false);
            updateSourceRadioVisible();
            const int source = power->getCollectType();
            const int n = power->getPowerSupplyCount();
            if (source == 1) {
                setScannerCardChecked(true);
                setCountQuietly(2, 4, n);
                setPowerNumberDisabled(false);
            } else if (source == 2 && monitorCards && collects) {
                setMonitorCardChecked(true);
                // The range has to change with the source. Kept at the 2 to 4 of a scanner card
                // cabinet selected before, the box would show a monitor card count of 7 as 4.
                setCountQuietly(0, 8, n);
                setPowerNumberDisabled(false);
            } else if (source == 2) {
                // Type 2 without a monitor card, or on a screen that does not collect its data, is
                // not offered, so merely selecting the cabinet turns its working record to
                // unknown; a confirm then saves that.
                power->setCollectType(5);
                setUnknownChecked(true);
                setPowerNumberDisabled(true);
            } else if (source == 5) {
                setUnknownChecked(true);
                setPowerNumberDisabled(true);
            }
        }
        if (selectedKeys.contains(k) && !monitorCards) {
            if (power->getCollectType() == 1) {
                setScannerCardChecked(true);
                setPowerNumberDisabled(false);
            } else if (power->getCollectType() == 5) {
                setUnknownChecked(true);
                setPowerNumberDisabled(true);
            }
            m_monitor->hide();
        }
    }
}

// ---- monitor cards ---------------------------------------------------------

MonitorConfigCenterContentWidget::MonitorConfigCenterContentWidget(StatusModelController* controller, QWidget* parent)
    : CardConfigPage(controller, MonitorCardConfigItem::Type, 180, true, parent)
{
    m_connected = new CheckBoxEx(m_panel);
    m_connected->setFixedWidth(150);
    m_connected->setChecked(true);
    m_countBox = makeCountBox(m_panel, 65, 0, 1, 1);
    m_hint = panelLabel(m_panel, 150);
    // The longer languages take two lines.
    m_hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(15, 20, 15, 20);
    layout->addWidget(m_connected);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_countBox);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(200);
    layout->addWidget(m_hint);
    layout->addStretch();
    connect(m_connected, &QCheckBox::clicked, this, &MonitorConfigCenterContentWidget::slot_monitorConnectClicked);
    connect(m_countBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MonitorConfigCenterContentWidget::slot_monitorCardNumValueChanged);
    updateLanguage();
    finishLayout();
}

void MonitorConfigCenterContentWidget::setHintVisible(bool show)
{
    m_hint->setVisible(show);
    m_connected->setVisible(!show);
    m_countBox->setVisible(!show);
}

void MonitorConfigCenterContentWidget::updateLanguage()
{
    m_connected->setText(tr("连接监控卡"));
    m_hint->setText(tr("请选中需要设置的接收卡！"));
    CardConfigPage::updateLanguage();
}

void MonitorConfigCenterContentWidget::firstMarking(ScreenMonitorConfig*, CabinetMonitorConfig* entry,
                                                    ConfigCabinetItem* item)
{
    const int n = entry->getMonitorCardConfigInfo()->getMonitorCardCount();
    if (n == 0)
        static_cast<MonitorCardConfigItem*>(item)->setIsConfigMonitorCard(false);
    item->setNumber(n);
}

// The box allows 0 or 1, so the cast cannot lose anything. Only the count and the mark follow the
// box; the connect flag in the record belongs to slot_monitorConnectClicked.
void MonitorConfigCenterContentWidget::slot_monitorCardNumValueChanged(int value)
{
    for (const Match& m : selectedMatches()) {
        m.first->getMonitorCardConfigInfo()->setMonitorCardCount(static_cast<unsigned char>(value));
        m.second->setNumber(value);
        static_cast<MonitorCardConfigItem*>(m.second)->setIsConfigMonitorCard(value != 0);
    }
}

// Unchecking writes a count of 0 but leaves the number in the disabled box, so checking again with
// the same selection takes it back from there: 1 becomes 0 and then 1 again.
void MonitorConfigCenterContentWidget::slot_monitorConnectClicked()
{
    const bool on = m_connected->isChecked();
    m_countBox->setEnabled(on);
    for (const Match& m : selectedMatches()) {
        MonitorCardConfigInfo* card = m.first->getMonitorCardConfigInfo();
        card->setIsConnect(on);
        const int v = on ? m_countBox->value() : 0;
        card->setMonitorCardCount(static_cast<unsigned char>(v));
        m.second->setNumber(v);
        static_cast<MonitorCardConfigItem*>(m.second)->setIsConfigMonitorCard(v >= 1);
    }
}

void MonitorConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    m_scene = m_canvas->scene();
    const QList<ConfigCabinetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        setHintVisible(true);
        return;
    }
    setHintVisible(false);
    CabinetMonitorConfig* entry = workingEntry(cabinetKey(selected.first()));
    if (!entry)
        return;
    const bool connected = entry->getMonitorCardConfigInfo()->getIsConnect();
    m_countBox->setEnabled(connected);
    // Only the box needs a blocker. The check box is connected through clicked, which setChecked
    // does not raise, while setValue would raise valueChanged and give every selected cabinet the
    // count of the first.
    const QSignalBlocker block(m_countBox);
    m_connected->setChecked(connected);
    m_countBox->setValue(entry->getMonitorCardConfigInfo()->getMonitorCardCount());
}

// ---- dialogs ---------------------------------------------------------------

CardConfigDialog::CardConfigDialog(StatusModelController* controller, const char* title, QWidget* parent)
    : Kv::Widgets::EdgelessDialog(parent, Qt::WindowFlags())
    , m_controller(controller)
    , m_title(title)
{
    MonitorDialogChrome::apply(this, QCoreApplication::translate("monitorhub::CardConfigDialog", title));
    setMinimumSize(820, 517);
    setDialogResizable(true);
    MonitorDialogChrome::addOwnButtons(this, m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &CardConfigDialog::slot_confirmBtnClicked);

    m_lines[0] = MonitorDialogChrome::splitLine(this);
    m_tabs = new KvTabWidget(this);
    m_tabs->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    m_tabBar = m_tabs->getTabBar()->getTabBar();
    m_tabBar->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_tabBar, &QTabBar::currentChanged, this, &CardConfigDialog::slot_currentTabChanged);
    m_lines[1] = MonitorDialogChrome::splitLine(this);
    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_lines[0]);
    content->addWidget(m_tabs);
    content->addWidget(m_lines[1]);
    setLayout(content);
}

CardConfigDialog::~CardConfigDialog() = default;

// Builds one page per requested screen, in the order of the screen model and not of names. Call it
// once per dialog, since pages are added to those already there. Without screen or configuration
// data no page is made.
void CardConfigDialog::setScreenNames(const QList<QString>& names)
{
    m_names = names;
    if (!m_controller || !m_controller->getScreenModeData() || !m_controller->getMonitorConfigData())
        return;
    QSet<QString> done;
    const QList<ScreenMonitorConfig*> live = m_controller->getMonitorConfigData()->getLsScreenConfigData();
    for (ScreenUnitModelData* screen : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        if (!screen || !m_names.contains(screen->getStrScreenName()) || done.contains(screen->getStrScreenName()))
            continue;
        // The name is both the tab text and the key to the record, so a second model entry of the
        // same name gets no tab: models A, B, A with names A and B give two tabs.
        done.insert(screen->getStrScreenName());
        CardConfigPage* page = createPage();
        m_pages << page;
        m_tabs->addTab(page, screen->getStrScreenName());
        // Only the first tab added becomes current by itself; every page
        // takes its working copy now, before its canvas holds an item.
        if (page->screenName().isEmpty())
            page->setScreenName(screen->getStrScreenName());
        ScreenCanvasScene* scene = page->getScreenCanvasView()->scene();
        scene->setBackgroundBrush(QBrush(CanvasBackground, Qt::SolidPattern));
        scene->addCabinets(screen->getListModelScanCardUnion(), enum_CabinetType(itemKind()));

        // Indexing the canvas items by key once per screen spares a search through them for every
        // record. The value is a list because several items can carry the same key, and
        // firstMarking then runs for each.
        QHash<CardCabinetKey, QList<ConfigCabinetItem*>> items;
        for (CabinetBaseItem* item : scene->cabinetItems()) {
            if (item && item->type() == page->itemType())
                items[CardConfigPage::cabinetKey(item)] << static_cast<ConfigCabinetItem*>(item);
        }
        for (ScreenMonitorConfig* config : live) {
            if (!config || config->getStrScreenName() != screen->getStrScreenName())
                continue;
            for (CabinetMonitorConfig* entry : config->getListCabinetsInScreen()) {
                const auto found = items.constFind(CardConfigPage::cabinetKey(entry));
                if (found == items.constEnd())
                    continue;
                for (ConfigCabinetItem* item : *found)
                    page->firstMarking(config, entry, item);
            }
        }
    }
}

// The tab text is handed on as the screen name, so it must stay the plain name: a translated or
// shortened title would match no record. An index below 0 is what a tab bar reports when its last
// tab goes.
void CardConfigDialog::slot_currentTabChanged(int index)
{
    if (index < 0)
        return;
    auto* page = qobject_cast<CardConfigPage*>(m_tabs->getStackWidget()->widget(index));
    if (page)
        page->setScreenName(m_tabs->tabText(index));
}

// Saves every page, including those the user never opened; setScreenNames has loaded them all, so
// an unopened power page still saves the types and counts that firstMarking corrected. The records
// are written before accept, so code waiting for the dialog's result finds them complete.
void CardConfigDialog::slot_confirmBtnClicked()
{
    for (CardConfigPage* page : qAsConst(m_pages))
        page->saveScreenConfig();
    accept();
}

void CardConfigDialog::updateLanguage()
{
    MonitorDialogChrome::retranslate(this, QCoreApplication::translate("monitorhub::CardConfigDialog", m_title), m_ok,
                                     m_cancel);
    for (CardConfigPage* page : qAsConst(m_pages))
        page->updateLanguage();
}

// QT_TRANSLATE_NOOP only marks the title for extraction and passes the source text on; the base
// class translates it in its constructor and again in updateLanguage. The context named here must
// match the one used there, or the lookup finds nothing and the source text is shown.
FanConfigDialog::FanConfigDialog(StatusModelController* controller, QWidget* parent)
    : CardConfigDialog(controller, QT_TRANSLATE_NOOP("monitorhub::CardConfigDialog", "风扇配置"), parent)
{
}

// setScreenNames calls this once for each screen it adds. The base constructor could not do so,
// because the derived version is not yet in force there.
CardConfigPage* FanConfigDialog::createPage() { return new FanConfigCenterContentWidget(m_controller, this); }

PowerConfigDialog::PowerConfigDialog(StatusModelController* controller, QWidget* parent)
    : CardConfigDialog(controller, QT_TRANSLATE_NOOP("monitorhub::CardConfigDialog", "电源配置"), parent)
{
}

CardConfigPage* PowerConfigDialog::createPage() { return new PowerConfigCenterContentWidget(m_controller, this); }

MonitorCardConfigDialog::MonitorCardConfigDialog(StatusModelController* controller, QWidget* parent)
    : CardConfigDialog(controller, QT_TRANSLATE_NOOP("monitorhub::CardConfigDialog", "监控卡配置"), parent)
{
}

CardConfigPage* MonitorCardConfigDialog::createPage()
{
    return new MonitorConfigCenterContentWidget(m_controller, this);
}

} // namespace monitorhub
