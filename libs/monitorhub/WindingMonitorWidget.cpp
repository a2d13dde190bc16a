/*
 * Shows the cable check of one cabinet as rows of labelled marks inside a scroll area. The
 * constructor builds the frame and a set of placeholder rows; each updateMonitorData() that finds
 * its data and has collection switched on throws the rows away and builds new ones from the card's
 * records. Both builders go through clearItems() first and addMark() for the marks, and both leave
 * the needed width in m_rowMinWidth, which resizeEvent() uses again later. The parts are held by
 * QPointer because they can be detached from this widget or deleted with a parent.
 */
#include "WindingMonitorWidget.h"

#include "MonitorHubStyle.h"
#include "MonitorPanelFrame.h"

#include <CabinetBaseItem.h>
#include <CabinetInScreenModelData.h>
#include <CableConnectModelData.h>
#include <MonitorDataModel.h>
#include <OneGroupRGBStatus.h>
#include <ScreenMonitorConfig.h>
#include <StatusModelController.h>
#include <StatusModelDataSet.h>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

namespace {

constexpr int WindingMarkSize = 12;
constexpr int WindingRowSpacing = 20;

} // namespace

WindingMonitorWidget::WindingMonitorWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    // The names must be in place before initUI(), which builds the first rows from them.
    fillItemNames();
    m_style = MonitorHubStyle::readSheet();
    initUI();
    setStyleSheet(m_style);
}

WindingMonitorWidget::~WindingMonitorWidget()
{
    // releaseParts() can take the parts out of the widget tree, where no parent would delete them.
    // A QPointer turns null when its target goes with a parent deleted earlier, so the later
    // delete does nothing.
    delete m_titleLabel.data();
    delete m_titleBar.data();
    delete m_content.data();
    delete m_scrollArea.data();
}

void WindingMonitorWidget::fillItemNames()
{
    m_itemNames.clear();
    const QString names[] = {tr("第一组"), tr("第二组"), tr("第三组"), tr("第四组"), tr("第五组"), tr("第六组"),
                             tr("第七组"), tr("第八组"), tr("第九组"), tr("第十组"), tr("第十一组"), tr("第十二组"),
                             tr("第十三组"), tr("第十四组"), tr("第十五组"), tr("第十六组")};
    // Keys start at 1, as the group counters of the row loops do.
    for (int i = 0; i < 16; ++i)
        m_itemNames.insert(i + 1, names[i]);
}

void WindingMonitorWidget::initUI()
{
    const MonitorPanelFrame::Parts frame = MonitorPanelFrame::build(this);
    m_titleBar = frame.titleBar;
    m_scrollArea = frame.scrollArea;
    m_content = frame.content;
    frame.layout->addStretch();
    m_titleLabel = MonitorPanelFrame::buildTitle(m_titleBar, QStringLiteral("WindingImageLabel"), tr("排线检测"));

    initItems();
    // Qt wants the content to have its layout before setWidget(), so initItems() runs first.
    m_scrollArea->setWidget(m_content);
}

QLabel* WindingMonitorWidget::addMark(QLayout* layout, QWidget* row, const QString& name, bool ok)
{
    auto* text = new QLabel(name, row);
    auto* mark = new QLabel(row);
    mark->setFixedSize(WindingMarkSize, WindingMarkSize);
    // Set before the mark is first shown: Qt does not restyle a widget by itself when a property
    // used by the style sheet changes later.
    mark->setProperty("class", QLatin1String(ok ? "NormalImageLabel" : "WarningImageLabel"));
    layout->addWidget(text);
    layout->addWidget(mark);
    return mark;
}

// Placeholder rows until the first refresh with data, with every mark set to passed. With the
// default counts, eight rows carry R1 G1 B1 R2 G2 B2, since 6 / 3 gives two sets.
void WindingMonitorWidget::initItems()
{
    clearItems();
    m_rowMinWidth = 0;
    auto* layout = new QVBoxLayout;
    layout->setSpacing(WindingRowSpacing);
    layout->setContentsMargins(10, 0, 10, 0);
    for (int group = 1; group <= m_itemCount; ++group) {
        auto* row = new QFrame(m_content);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setSpacing(10);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(m_itemNames.value(group), row);
        name->setMinimumWidth(50);
        rowLayout->addWidget(name);
        if (m_colourSetCount > 2) {
            for (int set = 1; set <= m_colourSetCount / 3; ++set) {
                for (const char* colour : {"R", "G", "B"}) {
                    rowLayout->addStretch();
                    addMark(rowLayout, row, QLatin1String(colour) + QString::number(set), true);
                }
            }
        }
        layout->addWidget(row);
        m_rowMinWidth = qMax(24 * m_colourSetCount + name->minimumWidth() + rowLayout->spacing(),
                             row->minimumSizeHint().width() + 20);
    }
    layout->addStretch();
    m_content->setLayout(layout);
    m_content->setMinimumWidth(m_rowMinWidth);
    // Each row counts 20 for the spacing and 12 for the mark: 32 * 8 = 256.
    m_content->setFixedHeight((layout->spacing() + WindingMarkSize) * m_itemCount);
}

void WindingMonitorWidget::clearItems()
{
    QLayout* layout = m_content ? m_content->layout() : nullptr;
    if (!layout)
        return;
    // takeAt() hands the item over, so it is deleted here after its widget; the labels go as
    // children of their row. The closing stretch has no widget, and deleting null does nothing.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A widget that still has a layout refuses a new one in setLayout(), so the old one must be
    // gone before the builders install theirs.
    delete layout;
}

QList<QFrame*> WindingMonitorWidget::rows() const
{
    QList<QFrame*> out;
    QLayout* layout = m_content ? m_content->layout() : nullptr;
    for (int i = 0; layout && i < layout->count(); ++i) {
        // The stretch at the end has a null widget, which the cast passes on as null.
        if (auto* row = qobject_cast<QFrame*>(layout->itemAt(i)->widget()))
            out << row;
    }
    return out;
}

// Walks from the cabinet to its card's cable records. A missing link on the way ends the call
// early and leaves the rows and the enabled state as they were.
void WindingMonitorWidget::updateMonitorData(QString screenName, CabinetBaseItem* item)
{
    CabinetInScreenModelData* cabinet = item ? item->getCabinetInfo() : nullptr;
    if (!cabinet)
        return;
    StatusModelDataSet* set = cabinet->getMonitorDataModel();
    if (!set || !m_controller || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig* screen = m_controller->getScreenMonitorConfig(screenName);
    if (!screen)
        return;
    MonitorDataModel* card = set->monitorCardMonitorData();
    if (!card)
        return;
    // Read within this call only; the controller replaces the records.
    const QList<CableConnectModelData*> groups = card->getListCableConnectModelData();
    // With collection off the old rows stay, greyed by the disabled state, and nothing is rebuilt.
    if (!screen->getIsCollectCableStatus()) {
        setEnabled(false);
        setStyleSheet(m_style);
        return;
    }
    setEnabled(true);
    clearItems();
    m_rowMinWidth = 0;
    auto* layout = new QVBoxLayout;
    layout->setSpacing(WindingRowSpacing);
    layout->setContentsMargins(10, 0, 10, 0);
    int group = 0;
    for (CableConnectModelData* record : groups) {
        // Counted before the null check, so a name follows the record's position: with the second
        // of three records null, the rows are the first and the third group.
        ++group;
        if (!record)
            continue;
        auto* row = new QFrame(m_content);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setSpacing(10);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        // Groups past the sixteenth are numbered all the same.
        auto* name = new QLabel(m_itemNames.value(group, QString::number(group)), row);
        name->setMinimumWidth(50);
        rowLayout->addWidget(name);
        const struct
        {
            const char* name;
            bool ok;
        } lines[] = {{"ABCD", record->getBIsABCDOk()},
                     {"Ctrl", record->getBIsCtrlOk()},
                     {"DCLK", record->getBIsDCLKOk()},
                     {"Latch", record->getBIsLatchOk()},
                     {"OE", record->getBIsOEOk()}};
        for (const auto& line : lines) {
            rowLayout->addStretch();
            addMark(rowLayout, row, QLatin1String(line.name), line.ok);
        }
        rowLayout->addStretch();
        const QList<OneGroupRGBStatus*> colourSets = record->getLsRGBStatus();
        int k = 0;
        for (OneGroupRGBStatus* colours : colourSets) {
            // Counted the same way: if the first set is null, the colour marks begin with R2.
            ++k;
            if (!colours)
                continue;
            const QString n = QString::number(k);
            addMark(rowLayout, row, QStringLiteral("R") + n, colours->getBIsRedOk());
            rowLayout->addStretch();
            addMark(rowLayout, row, QStringLiteral("G") + n, colours->getBIsGreenOk());
            rowLayout->addStretch();
            addMark(rowLayout, row, QStringLiteral("B") + n, colours->getBIsBlueOk());
            rowLayout->addStretch();
            addMark(rowLayout, row, QStringLiteral("VR") + n, colours->getBIsVRedOk());
        }
        layout->addWidget(row);
        // Never narrower than the row's own marks and texts need: a longer
        // row scrolls instead of squeezing its labels.
        m_rowMinWidth = qMax(24 * colourSets.size() + 120 + name->minimumWidth() + rowLayout->spacing(),
                             row->minimumSizeHint().width() + 20);
    }
    layout->addStretch();
    m_content->setLayout(layout);
    m_content->setMinimumWidth(m_rowMinWidth);
    m_content->setFixedWidth(qMax(m_scrollArea->width() - 12, m_rowMinWidth));
    m_content->setFixedHeight(groups.size() * WindingMarkSize + groups.size() * layout->spacing());
    setStyleSheet(m_style);
}

void WindingMonitorWidget::updateLanguage()
{
    // Only the title changes at once. The rows on screen keep their texts, and the refilled names
    // are read at the next rebuild.
    m_titleLabel->setText(tr("排线检测"));
    fillItemNames();
}

void WindingMonitorWidget::releaseParts()
{
    // Takes the parts out of their parents without deleting them. The QPointers still hold them,
    // so the destructor frees whatever has not been deleted by then.
    for (QWidget* part : {static_cast<QWidget*>(m_titleBar.data()), static_cast<QWidget*>(m_content.data()),
                          static_cast<QWidget*>(m_titleLabel.data()), static_cast<QWidget*>(m_scrollArea.data())}) {
        if (part)
            part->setParent(nullptr);
    }
}

void WindingMonitorWidget::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Follows the scroll area but stops at the width of the last build. With m_rowMinWidth at 250,
    // an area 600 wide gives 588 and one 200 wide gives 250, so the content scrolls sideways.
    if (m_content && m_scrollArea)
        m_content->setFixedWidth(qMax(m_scrollArea->width() - 12, m_rowMinWidth));
}

} // namespace monitorhub
