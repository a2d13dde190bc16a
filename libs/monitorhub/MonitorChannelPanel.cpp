/*
 * Builds one bar row per channel, fills the rows from the controller's records on each refresh and
 * animates the bars that were given a kind. The constructor sets the row count, names, sheet and
 * timer first, because initUI() builds the rows from them. updateMonitorData() empties the blink
 * table, writes texts and values, classifies the channels through MonitorRules and starts the
 * timer. slot_warningTimeOut() then turns the kinds in that table into style classes on each tick,
 * so a classified bar gets its colour from the first tick after a refresh, not from the refresh
 * itself.
 */
#include "MonitorChannelPanel.h"

#include "MonitorHubStyle.h"
#include "MonitorPanelFrame.h"
#include "ProgressBarItem.h"

#include <CabinetBaseItem.h>
#include <CabinetInScreenModelData.h>
#include <CabinetMonitorConfig.h>
#include <FanConfigInfo.h>
#include <FansModelData.h>
#include <LabelEx.h>
#include <MonitorCardConfigInfo.h>
#include <MonitorDataModel.h>
#include <ScreenMonitorConfig.h>
#include <StatusModelController.h>
#include <StatusModelDataSet.h>
#include <VoltageConfigInfo.h>
#include <VoltageExpModelData.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>

namespace monitorhub {

namespace {

// The blink period of every abnormal channel.
constexpr int ChannelBlinkPeriodMs = 500;
constexpr int ChannelRowHeight = 15;
constexpr int ChannelRowSpacing = 20;

} // namespace

MonitorChannelPanel::MonitorChannelPanel(MonitorRules::Member member, StatusModelController* controller,
                                         QWidget* parent)
    : QFrame(parent)
    , m_member(member)
    , m_controller(controller)
{
    // Set before initUI(), since initItems() builds exactly this many rows and updateMonitorData()
    // caps the configured channel count at it.
    m_itemCount = member == MonitorRules::ScannerPowerMember ? 4 : 8;
    fillItemNames();
    m_style = MonitorHubStyle::readSheet();
    m_blinkTimer = new QTimer(this);
    connect(m_blinkTimer, &QTimer::timeout, this, &MonitorChannelPanel::slot_warningTimeOut);
    initUI();
    setStyleSheet(m_style);
}

MonitorChannelPanel::~MonitorChannelPanel()
{
    // Children before their parents, so that each goes exactly once whether
    // or not releaseParts() detached them.
    qDeleteAll(m_items);
    m_items.clear();
    // A QPointer turns null once its widget is destroyed, so a part that already went with its
    // parent makes the delete a no-op.
    delete m_titleLabel.data();
    delete m_titleBar.data();
    delete m_content.data();
    delete m_scrollArea.data();
    delete m_blinkTimer.data();
}

void MonitorChannelPanel::fillItemNames()
{
    m_itemNames.clear();
    // The texts are translated at the time of the call, which is why updateLanguage() fills the
    // map again. The keys start at 1, so row index 0 takes name 1.
    const QString names[] = {tr("第一路"), tr("第二路"), tr("第三路"), tr("第四路"), tr("第五路"), tr("第六路"),
                             tr("第七路"), tr("第八路"), tr("第九路"), tr("第十路"), tr("第十一路"), tr("第十二路"),
                             tr("第十三路"), tr("第十四路"), tr("第十五路"), tr("第十六路")};
    for (int i = 0; i < 16; ++i)
        m_itemNames.insert(i + 1, names[i]);
}

QString MonitorChannelPanel::titleText() const
{
    switch (m_member) {
    case MonitorRules::FanMember:
        return tr("风扇监控");
    case MonitorRules::PowerMember:
        return tr("电源监控");
    case MonitorRules::ScannerPowerMember:
        return tr("接收卡电源监控");
    }
    return QString();
}

int MonitorChannelPanel::barMaximum() const
{
    // Fan bars count revolutions per minute, the two power panels whole volts.
    return m_member == MonitorRules::FanMember ? 100000 : 12;
}

void MonitorChannelPanel::initUI()
{
    const MonitorPanelFrame::Parts frame = MonitorPanelFrame::build(this);
    m_titleBar = frame.titleBar;
    m_scrollArea = frame.scrollArea;
    m_content = frame.content;
    if (m_member != MonitorRules::FanMember)
        frame.layout->addStretch();

    initTitle();
    initItems();
    // The content goes in last, after initItems() has given it its layout: QScrollArea does not
    // show a widget whose layout is added later. From here the scroll area owns the content until
    // releaseParts() detaches it.
    m_scrollArea->setWidget(m_content);
}

void MonitorChannelPanel::initTitle()
{
    m_titleLabel = MonitorPanelFrame::buildTitle(
        m_titleBar, QLatin1String(m_member == MonitorRules::FanMember ? "FanImageLabel" : "PowerImageLabel"),
        titleText());
}

void MonitorChannelPanel::initItems()
{
    m_rowMinWidth = 0;
    auto* layout = new QVBoxLayout;
    layout->setSpacing(ChannelRowSpacing);
    layout->setContentsMargins(10, 0, 10, 0);
    // Counts from 1 to match the keys of m_itemNames; the rows themselves sit in m_items from
    // index 0.
    for (int i = 1; i <= m_itemCount; ++i) {
        auto* row = new ProgressBarItem(m_content);
        row->nameLabel()->setText(m_itemNames.value(i));
        // A receiving-card channel has a state but no number to show, so its value label stays
        // hidden and only the bar's colour speaks.
        if (m_member == MonitorRules::ScannerPowerMember)
            row->setValueVisible(false);
        else
            row->valueLabel()->setText(tr("N/A"));
        if (m_member == MonitorRules::PowerMember)
            row->valueLabel()->setProperty("class", QStringLiteral("valueLabelNormal"));
        row->progressBar()->setRange(0, barMaximum());
        row->progressBar()->setValue(0);
        if (m_member != MonitorRules::FanMember)
            row->progressBar()->setProperty("class", QStringLiteral("ProgressNormalBar"));
        layout->addWidget(row);
        m_items.append(row);
    }
    // Must come before the content's height is set below, which multiplies the row height chosen
    // here. With 8 rows of 15 and a spacing of 20 the content becomes 8 * 35 = 280 high.
    fitRows();
    layout->addStretch();
    m_content->setLayout(layout);
    m_content->setFixedHeight(m_itemCount * (m_items.first()->height() + layout->spacing()));
}

void MonitorChannelPanel::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // The same width that updateMonitorData() gives the content, so a resize and a refresh agree.
    if (m_content && m_scrollArea)
        m_content->setFixedWidth(m_scrollArea->width() - 12);
}

// Renews the title and the channel names and refits the columns, as a translated name may be
// wider. The value texts are left alone and take the new language with the next
// updateMonitorData().
void MonitorChannelPanel::updateLanguage()
{
    m_titleLabel->setText(titleText());
    fillItemNames();
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->nameLabel()->setText(m_itemNames.value(i + 1));
    fitRows();
}

// The names share the widest one's column, so that the values line up, the
// values one as wide as the widest they show, and each row is as high as its
// texts as the font draws them.
void MonitorChannelPanel::fitRows()
{
    // The three start values are lower limits: a name column of 50, rows of 15 and a value column
    // of 80, exceeded only when the font needs more.
    int widest = 50;
    int height = ChannelRowHeight;
    int values = 80;
    // The value column is measured with a sample text instead of the current readings, so it does
    // not shift when a reading gains a digit.
    const QString widestValue = m_member == MonitorRules::FanMember ? tr("%1 转/分").arg(88888)
                                                                    : tr("%1V").arg(MonitorRules::valueText(88.88));
    for (ProgressBarItem* row : qAsConst(m_items)) {
        // A label takes its style sheet font only when polished; measured earlier, the size hint
        // would belong to the default font.
        row->nameLabel()->ensurePolished();
        row->valueLabel()->ensurePolished();
        widest = qMax(widest, row->nameLabel()->sizeHint().width());
        height = qMax(height, row->nameLabel()->fontMetrics().height());
        values = qMax(values, row->valueLabel()->fontMetrics().horizontalAdvance(widestValue) + 2);
    }
    for (ProgressBarItem* row : qAsConst(m_items)) {
        row->nameLabel()->setMinimumWidth(widest);
        row->valueLabel()->setMinimumWidth(values);
        row->setFixedHeight(height);
    }
    if (m_items.isEmpty())
        return;
    const ProgressBarItem* row = m_items.first();
    const int gaps = row->layout() ? row->layout()->spacing() * 2 : 0;
    // The hidden value label of the receiving-card panel takes no room and is left out of the sum.
    m_rowMinWidth = widest + row->progressBar()->minimumWidth() + gaps
                    + (m_member == MonitorRules::ScannerPowerMember ? 0 : row->valueLabel()->minimumWidth());
    if (m_content)
        m_content->setMinimumWidth(m_rowMinWidth);
    // The page gives the panel room for its rows: their margins in the
    // content, the content's in the scroll area and the panel's own.
    setMinimumWidth(m_rowMinWidth + 20 + 12 + 20);
}

// Detaching does not clear the QPointers or m_items, so the destructor still finds every part and
// deletes it. The timer is stopped first so that no tick restyles rows that are being taken apart.
void MonitorChannelPanel::releaseParts()
{
    if (m_blinkTimer) {
        m_blinkTimer->stop();
        m_blinkTimer->setParent(nullptr);
    }
    for (QWidget* part : {static_cast<QWidget*>(m_titleBar.data()), static_cast<QWidget*>(m_content.data()),
                          static_cast<QWidget*>(m_titleLabel.data()), static_cast<QWidget*>(m_scrollArea.data())}) {
        if (part)
            part->setParent(nullptr);
    }
    for (ProgressBarItem* row : qAsConst(m_items))
        row->setParent(nullptr);
}

void MonitorChannelPanel::setBarClass(QProgressBar* bar, const QString& styleClass)
{
    // Only the property changes here. The look follows when the style is applied again:
    // updateMonitorData() sets the sheet once after all changes, the blink step polishes the
    // single bar.
    bar->setProperty("class", styleClass);
}

// Works in two passes over the channels: the first writes texts and bar values, the second decides
// the kind each bar blinks with. Rows are matched to records by channel index, counted from 0.
void MonitorChannelPanel::updateMonitorData(QString screenName, CabinetBaseItem* item)
{
    // Done ahead of the checks below, so each early return leaves a panel that no longer blinks
    // but keeps the texts and colours it last showed.
    m_blinkKinds.clear();
    if (m_blinkTimer->isActive())
        m_blinkTimer->stop();

    CabinetInScreenModelData* cabinet = item ? item->getCabinetInfo() : nullptr;
    if (!cabinet)
        return;
    StatusModelDataSet* set = cabinet->getMonitorDataModel();
    if (!set || !m_controller || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig* screen = m_controller->getScreenMonitorConfig(screenName);
    if (!screen)
        return;
    MonitorDataModel* card =
        m_member == MonitorRules::ScannerPowerMember ? set->scannerMonitorData() : set->monitorCardMonitorData();
    if (!card)
        return;
    CabinetMonitorConfig* cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    if (!cabinetConfig || !cabinetConfig->getMonitorCardConfigInfo())
        return;
    FanConfigInfo* fanConfig = cabinetConfig->getFanConfigInfo();
    VoltageConfigInfo* powerConfig = cabinetConfig->getVoltageExConfigInfo();
    // Each member needs only its own configuration: a missing voltage configuration does not stop
    // the fan panel, nor a missing fan configuration the power panels.
    if (m_member == MonitorRules::FanMember ? !fanConfig : !powerConfig)
        return;

    // The records are read within this call only: the controller replaces
    // them with every notification.
    const bool fans = m_member == MonitorRules::FanMember;
    const QList<FansModelData*> fanRecords = fans ? card->getListFanInfo() : QList<FansModelData*>();
    const QList<VoltageExpModelData*> supplyRecords = fans ? QList<VoltageExpModelData*>() : card->getListVoltageExp();
    // Channels past the rows built are not shown.
    const int channels = qMin(int(fans ? fanConfig->getFanCount() : powerConfig->getPowerSupplyCount()), m_itemCount);
    // The power panels do not use the pulse count; 1 is only a filler.
    const int pulses = fans ? fanConfig->getPaulsNum() : 1;
    const bool monitorCards = cabinetConfig->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
    // Fans are read from the monitor cards: watched only while the screen
    // collects from them, as the configuration and real-time pages show it.
    const bool collect
        = fans ? screen->getIsCollectMonitorCardInfo() && screen->getIsCollectFan() : screen->getIsCollectPowerSupply();

    // Every row starts hidden, at 0 and disabled in colour, so rows beyond the configured channels
    // stay out of sight when a cabinet with fewer channels follows one with more.
    for (ProgressBarItem* row : qAsConst(m_items)) {
        row->hide();
        row->progressBar()->setValue(0);
        setBarClass(row->progressBar(), QStringLiteral("ProgressDisableBar"));
    }
    setStyleSheet(m_style);

    auto fanOf = [&](int i) { return m_controller->getFansModelData(i, fanRecords); };
    auto supplyOf = [&](int i) { return m_controller->getPowerModelData(i, supplyRecords); };

    for (int i = 0; i < channels; ++i) {
        ProgressBarItem* row = m_items[i];
        row->show();
        // No text or value to write: the bar stays at 0 and the second pass classifies it by its
        // state.
        if (m_member == MonitorRules::ScannerPowerMember)
            continue;
        const bool valid = fans ? (fanOf(i) && fanOf(i)->getIsValid()) : (supplyOf(i) && supplyOf(i)->getIsValid());
        if (fans ? !fanOf(i) : !supplyOf(i))
            continue;
        row->progressBar()->setRange(0, barMaximum());
        if (monitorCards) {
            if (!valid) {
                row->valueLabel()->setText(tr("N/A"));
                row->progressBar()->setValue(0);
            } else if (fans) {
                int rpm = 0;
                if (MonitorRules::fanSpeed(fanOf(i)->getFanVeloty(), pulses, &rpm)) {
                    row->valueLabel()->setText(tr("%1 转/分").arg(rpm));
                    row->progressBar()->setValue(rpm);
                } else {
                    // No pulses per revolution: no speed to show.
                    row->valueLabel()->setText(tr("N/A"));
                    row->progressBar()->setValue(0);
                }
            } else {
                const double volts = supplyOf(i)->getVoltageExtValue();
                row->valueLabel()->setText(tr("%1V").arg(MonitorRules::valueText(volts)));
                // The bar shows whole volts, so 5.9 V fills it to 5 while the label keeps the
                // fraction. Infinity and NaN give 0, and the bound keeps the cast defined, as a
                // double beyond the range of int has no valid conversion.
                row->progressBar()->setValue(std::isfinite(volts) ? int(std::trunc(qBound(-1e6, volts, 1e6))) : 0);
            }
        } else {
            row->show();
            // Without a monitor card there is no reading to show; the row only tells by its colour
            // whether collecting is switched on.
            row->setEnabled(collect);
            row->valueLabel()->setText(tr("N/A"));
            row->progressBar()->setValue(0);
            setBarClass(row->progressBar(), QLatin1String(collect ? "ProgressNormalBar" : "ProgressDisableBar"));
        }
    }

    if (collect) {
        setEnabled(true);
        for (int i = 0; i < channels; ++i) {
            ProgressBarItem* row = m_items[i];
            QProgressBar* bar = row->progressBar();
            row->setEnabled(true);
            // Stays -1 when no kind can be told, for example for a valid fan record without a
            // usable speed. Such a bar is kept out of m_blinkKinds and the blink step does not
            // touch it.
            int kind = -1;
            bool valid = false;
            if (fans) {
                FansModelData* fan = fanOf(i);
                if (!fan)
                    continue;
                valid = fan->getIsValid();
                int rpm = 0;
                if (valid && MonitorRules::fanSpeed(fan->getFanVeloty(), pulses, &rpm))
                    kind = MonitorRules::fanKind(rpm, screen->getThresholdPaulsNum());
            } else {
                VoltageExpModelData* supply = supplyOf(i);
                if (!supply)
                    continue;
                valid = supply->getIsValid();
                if (valid && m_member == MonitorRules::PowerMember) {
                    kind = MonitorRules::powerKind(supply->getVoltageExtValue(), powerConfig->getThresholdErrorValue(),
                                                   powerConfig->getThresholdWarningValMin(),
                                                   powerConfig->getThresholdWarningValMax());
                } else if (valid) {
                    // The state alone decides the kind here; the bar carries no amount.
                    bar->setValue(0);
                    kind = MonitorRules::scannerPowerKind(supply->getScannerCardVoltExtState());
                }
            }
            // An invalid record gets no kind, so the bar rests at 0 without blinking.
            if (!valid) {
                if (m_member != MonitorRules::ScannerPowerMember) {
                    row->valueLabel()->setText(tr("N/A"));
                    bar->setRange(0, barMaximum());
                }
                bar->setValue(0);
                setBarClass(bar, QStringLiteral("NormalProgressBar"));
                continue;
            }
            if (kind < 0)
                continue;
            m_blinkKinds.insert(bar, kind);
            // The phase is reset under every kind, not just the current one. A bar that moves from
            // one kind to another and back therefore does not resume an old phase, and all bars
            // start a refresh in step.
            for (auto phases = m_blinkPhases.begin(); phases != m_blinkPhases.end(); ++phases)
                phases.value().insert(bar, false);
            m_blinkPhases[kind].insert(bar, false);
        }
    } else {
        setEnabled(false);
        for (ProgressBarItem* row : qAsConst(m_items)) {
            row->setEnabled(false);
            setBarClass(row->progressBar(), QStringLiteral("ProgressDisableBar"));
        }
    }

    // Setting the sheet again makes the class properties changed above take effect, in one go for
    // all rows.
    setStyleSheet(m_style);
    // The content shrinks to the channels shown: 3 channels of height 15 give 3 * 15 + 3 * 20 =
    // 105. m_items.first() relies on the constructor building at least four rows.
    m_content->setFixedSize(m_scrollArea->width() - 12, channels * m_items.first()->height() + channels * ChannelRowSpacing);
    // Started even when nothing was classified; the tick then walks an empty table.
    m_blinkTimer->start(ChannelBlinkPeriodMs);
}

// Only m_blinkPhases changes in the loop, so the iterators over m_blinkKinds stay valid.
void MonitorChannelPanel::slot_warningTimeOut()
{
    for (auto entry = m_blinkKinds.constBegin(); entry != m_blinkKinds.constEnd(); ++entry) {
        QProgressBar* bar = entry.key();
        const int kind = entry.value();
        QString styleClass;
        if (MonitorRules::kindBlinks(m_member, kind)) {
            QMap<QObject*, bool>& phases = m_blinkPhases[kind];
            // The stored phase picks the class and is then flipped. After a refresh the ticks use
            // false, true, false and so on, so a full cycle takes two periods, 1000 ms.
            const bool phase = phases.value(bar, false);
            styleClass = MonitorRules::blinkClass(m_member, kind, phase);
            phases.insert(bar, !phase);
        } else {
            // A kind that does not blink gets the same class on every tick.
            styleClass = MonitorRules::blinkClass(m_member, kind, false);
        }
        // An empty class means the rules name none for this kind, and the bar keeps the one it
        // has.
        if (!styleClass.isEmpty())
            setBarClass(bar, styleClass);
        // The changed class takes effect on a new polish; the panel's sheet
        // stays parsed.
        bar->style()->unpolish(bar);
        bar->style()->polish(bar);
        bar->update();
    }
}

} // namespace monitorhub
