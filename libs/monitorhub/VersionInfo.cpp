/*
 * Shows firmware versions in two tables and runs the refresh cycle behind them. A refresh slot
 * calls startWait, which notes the command, starts a single-shot timer and asks the controller;
 * the controller's signal or the timer then ends the wait, and the tables are filled from the
 * copies in m_firmware. The outcome goes out through signal_refreshNotifyResult. Because the
 * scroll area does not resize its content, the page works out the content's height from the tables
 * and its width from its own resize events.
 */
#include "VersionInfo.h"

#include "CustomTableWidget.h"
#include "Dialog_Processing.h"
#include "MonitorHubStyle.h"
#include "VersionInfoRows.h"

#include "CardBasicInformation.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "LoadDeviceScanCardXml.h"
#include "PushButtonEx.h"
#include "StatusModelController.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// The design's 75 pixels, wider for a longer caption: the button shows
// its text cut at the width it has.
void setRefreshAllText(PushButtonEx* button, const QString& text)
{
    // Polishing applies the style sheet's font before the text is measured. A caption 50 pixels
    // wide gives 62 and so keeps the 75; one of 90 gives 102.
    button->ensurePolished();
    button->setFixedWidth(qMax(75, button->fontMetrics().horizontalAdvance(text) + 12));
    button->setText(text);
}

} // namespace

namespace monitorhub {

namespace versionpage {

// fitContentHeight counts two header rows of this height, so a taller row would need that sum
// changed too.
const int headerButtonSize = 30;
const int refreshAllHeight = 30;
// Margins, spacings and the separator of the content frame's layout.
const int layoutExtra = 185;

} // namespace versionpage

// The controller may be null: the page then stays empty and the refresh slots stop before asking.
// It is kept as a plain pointer, so it has to stay alive as long as the page may use it. initUI
// has to run before readList, which fills the tables made there.
VersionInfo::VersionInfo(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_dialog = Dialog_Processing::createForWindow(this);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, &VersionInfo::slot_waitTimedOut);
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_versionInfoModelNotifyData, this,
                &VersionInfo::slot_versionInfoModelNotifyData);
    initUI();
    readList();
}

// m_dialog is a QPointer and turns null if the window destroyed the dialog first, so the delete
// cannot hit it twice.
VersionInfo::~VersionInfo()
{
    // The dialog belongs to the top-level window, which may outlive the page.
    delete m_dialog;
}

QStringList VersionInfo::sendingHeaders() const
{
    return {tr("设备"), tr("通信口"), tr("主版本"), tr("子版本")};
}

QStringList VersionInfo::receivingHeaders() const
{
    return {tr("接收卡"), tr("位置"), tr("主版本"), tr("子版本")};
}

void VersionInfo::initUI()
{
    m_styleText = MonitorHubStyle::readSheet();
    m_contentFrame = new QFrame(this);
    m_contentFrame->setObjectName(QStringLiteral("VersionFrame"));

    auto makeHeaderRow = [this](QLabel*& heading, const QString& text, QToolButton*& foldButton,
                                QToolButton*& refreshButton) {
        heading = new QLabel(m_contentFrame);
        heading->setMargin(5);
        heading->setText(text);
        foldButton = new QToolButton(m_contentFrame);
        foldButton->setFixedSize(versionpage::headerButtonSize, versionpage::headerButtonSize);
        MonitorHubStyle::setStyleClass(foldButton, QStringLiteral("OpenDeployToolButton"));
        refreshButton = new QToolButton(m_contentFrame);
        refreshButton->setFixedSize(versionpage::headerButtonSize, versionpage::headerButtonSize);
        refreshButton->setToolTip(tr("刷新"));
        MonitorHubStyle::setStyleClass(refreshButton, QStringLiteral("refreshBtn"));
        auto* row = new QHBoxLayout;
        row->addWidget(foldButton);
        row->addWidget(heading);
        row->addStretch();
        row->addWidget(refreshButton);
        return row;
    };
    QHBoxLayout* sendingRow =
        makeHeaderRow(m_sendingHeading, tr("主控设备"), m_sendingFoldButton, m_sendingRefreshButton);
    connect(m_sendingFoldButton, &QToolButton::clicked, this, &VersionInfo::slot_deployedDeviceWidget);
    connect(m_sendingRefreshButton, &QToolButton::clicked, this, &VersionInfo::slot_refreshDeviceInfo);

    const int tableWidth = window()->width() - 100;
    m_sendingTable = new CustomTableWidget({}, sendingHeaders(), m_contentFrame);
    m_sendingTable->setFocusPolicy(Qt::NoFocus);
    m_sendingTable->setObjectName(QStringLiteral("deviceVersionTableWidget"));
    m_sendingTable->setFixedWidth(tableWidth);
    m_sendingTable->setAlternatingRowColors(true);

    auto* separator = new QLabel(m_contentFrame);
    separator->setFixedHeight(1);
    MonitorHubStyle::setStyleClass(separator, QStringLiteral("VerSionLineLabel"));

    QHBoxLayout* receivingRow =
        makeHeaderRow(m_receivingHeading, tr("接收卡"), m_receivingFoldButton, m_receivingRefreshButton);
    connect(m_receivingFoldButton, &QToolButton::clicked, this, &VersionInfo::slot_deployedRcvDeviceWidget);
    connect(m_receivingRefreshButton, &QToolButton::clicked, this, &VersionInfo::slot_refreshReceiveCardInfo);

    m_receivingTable = new CustomTableWidget({}, receivingHeaders(), m_contentFrame);
    m_receivingTable->setAlternatingRowColors(true);
    m_receivingTable->setFixedWidth(tableWidth);
    m_receivingTable->setFocusPolicy(Qt::NoFocus);

    m_refreshAllButton = new PushButtonEx(m_contentFrame);
    m_refreshAllButton->setFixedHeight(versionpage::refreshAllHeight);
    // Styled first: the width is measured in the class's font.
    MonitorHubStyle::setStyleClass(m_refreshAllButton, QStringLiteral("RefreshPushBtnActive"));
    setRefreshAllText(m_refreshAllButton, tr("刷新"));
    connect(m_refreshAllButton, &PushButtonEx::clicked, this, &VersionInfo::slot_refreshVersionInfo);
    auto* refreshAllRow = new QHBoxLayout;
    refreshAllRow->setContentsMargins(0, 0, 10, 0);
    refreshAllRow->addStretch();
    refreshAllRow->addWidget(m_refreshAllButton);

    auto* content = new QVBoxLayout(m_contentFrame);
    content->setSpacing(0);
    // resizeEvent takes 80 off the frame's width for the two side margins of 40, so the two places
    // change together.
    content->setContentsMargins(40, 25, 40, 25);
    content->addLayout(sendingRow);
    content->addSpacing(25);
    content->addWidget(m_sendingTable);
    content->addSpacing(30);
    content->addWidget(separator);
    content->addSpacing(25);
    content->addLayout(receivingRow);
    content->addSpacing(25);
    content->addWidget(m_receivingTable);
    content->addSpacing(30);
    content->addLayout(refreshAllRow);
    content->addStretch();

    m_scrollArea = new QScrollArea(this);
    // Set after the frame has its layout, as QScrollArea requires. widgetResizable stays off, so
    // the frame keeps the size that fitContentHeight and resizeEvent give it.
    m_scrollArea->setWidget(m_contentFrame);
    MonitorHubStyle::setStyleClass(m_scrollArea, QStringLiteral("NoImageScrollArea"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_scrollArea);

    fitContentHeight();
    fitHeaderTexts(m_sendingTable, sendingHeaders());
    fitHeaderTexts(m_receivingTable, receivingHeaders());
}

void VersionInfo::fitContentHeight()
{
    // Each table as high as its rows, so that the page scrolls, not the
    // tables.
    m_sendingTable->setFixedHeight(m_sendingTable->contentsHeight());
    m_receivingTable->setFixedHeight(m_receivingTable->contentsHeight());
    // Tables of 100 and 200 with a button of 30 give 100 + 200 + 60 + 30 + 185 = 575. A new row or
    // spacing in initUI has to be added to this sum, or the fixed height leaves no room for it.
    m_contentFrame->setFixedHeight(m_sendingTable->height() + m_receivingTable->height()
                                   + 2 * versionpage::headerButtonSize + m_refreshAllButton->height()
                                   + versionpage::layoutExtra);
}

// Replaces the kept entries with copies of the controller's current list, skipping null pointers,
// and redraws. Without a controller the entries and the tables stay as they are.
void VersionInfo::readList()
{
    if (!m_controller)
        return;
    m_firmware.clear();
    const QList<FirmwareVersionInfo*> entries = m_controller->getListFirmwareVersionInfo();
    for (const FirmwareVersionInfo* entry : entries) {
        if (entry)
            m_firmware.push_back(std::make_unique<FirmwareVersionInfo>(*entry));
    }
    fillTables();
}

// Splits the kept entries by device type; entries of another type are not shown. The plain
// pointers in the lists borrow from m_firmware and are used within this call.
void VersionInfo::fillTables()
{
    QList<FirmwareVersionInfo*> all;
    for (const auto& entry : m_firmware)
        all << entry.get();
    const int longest = VersionInfoRows::longestVersionName(all);

    QList<CustomTableRow> sendingRows;
    QList<FirmwareVersionInfo*> receiving;
    for (FirmwareVersionInfo* entry : all) {
        if (entry->getDeviceType() == deviceTypeSender)
            sendingRows << VersionInfoRows::sendingRow(*entry, longest);
        else if (entry->getDeviceType() == deviceTypeScanner)
            receiving << entry;
    }
    // An empty result clears a table if m_refreshKind names it, 0 for sending and 1 for receiving,
    // and otherwise leaves its rows. With kind 1 and entries of receiving cards alone, the sending
    // rows stay.
    if (!sendingRows.isEmpty())
        m_sendingTable->setTableData(sendingRows);
    else if (m_refreshKind == 0)
        m_sendingTable->setTableData({});

    LoadDeviceScanCardXml* catalogue = m_controller ? m_controller->getLoadDeviceScanCard() : nullptr;
    QList<CustomTableRow> receivingRows;
    if (catalogue) {
        // Card names by catalogue key, handed to receivingRow; cards that are null or lack basic
        // information are left out.
        QMap<int, QString> names;
        const QMap<int, DeviceScanCardBase*> cards = catalogue->getMapDeviceScanCardBase();
        for (auto it = cards.constBegin(); it != cards.constEnd(); ++it) {
            if (it.value() && it.value()->basicInformation())
                names.insert(it.key(), it.value()->basicInformation()->getName());
        }
        for (FirmwareVersionInfo* entry : qAsConst(receiving))
            receivingRows << VersionInfoRows::receivingRow(*entry, names);
    }
    if (!receiving.isEmpty())
        m_receivingTable->setTableData(receivingRows);
    else if (m_refreshKind == 1)
        m_receivingTable->setTableData({});
    fitContentHeight();
}

// texts has to hold the full captions, as an item's own text may already be cut. The tooltip
// carries the full caption while it is cut and is cleared once it fits: a caption 60 wide in a
// column of 40 is elided and gets one.
void VersionInfo::fitHeaderTexts(CustomTableWidget* table, const QStringList& texts)
{
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < texts.size() && c < table->columnCount(); ++c) {
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        if (!item)
            continue;
        const int width = table->columnWidth(c);
        if (width <= 0 || !table->isVisible()) {
            // Not laid out yet: the whole text, fitted when the page is.
            item->setToolTip(QString());
            item->setText(texts.at(c));
            continue;
        }
        item->setToolTip(width < metrics.horizontalAdvance(texts.at(c)) ? texts.at(c) : QString());
        item->setText(metrics.elidedText(texts.at(c), Qt::ElideRight, width));
    }
}

// Callers check m_controller first. The pending type and the timer are set before the request, so
// an answer that arrives inside refreshData still counts as awaited.
void VersionInfo::startWait(enum_socket_cmd_Type type)
{
    m_pendingType = type;
    m_waitTimer->start(m_waitTimeoutMs);
    m_controller->refreshData(type);
}

void VersionInfo::endWait()
{
    m_pendingType = -1;
    m_waitTimer->stop();
    if (m_dialog && m_dialog->isVisible())
        m_dialog->hide();
}

bool VersionInfo::isWaiting() const
{
    // -1 means no wait, so the command values must not be negative.
    return m_pendingType >= 0;
}

void VersionInfo::setWaitTimeout(int milliseconds)
{
    // At least 1 ms. A wait already running keeps its old time, as the timer takes the value in
    // startWait.
    m_waitTimeoutMs = qMax(1, milliseconds);
}

void VersionInfo::slot_refreshDeviceInfo()
{
    m_sendingTable->setTableData({});
    if (!m_controller)
        return;
    if (m_dialog && !m_dialog->isVisible())
        m_dialog->show();
    startWait(Cmd_SenderVersion);
    m_refreshKind = 0;
}

void VersionInfo::slot_refreshReceiveCardInfo()
{
    if (!m_controller)
        return;
    const QString text = tr("正在刷新接收卡版本信息...");
    emit signal_notifyProcessToStatusBar(text);
    if (m_dialog && !m_dialog->isVisible())
        m_dialog->show();
    if (m_dialog)
        m_dialog->setTextLabelValue(text, false);
    startWait(Cmd_ScannerVersion);
    m_refreshKind = 1;
}

void VersionInfo::slot_refreshVersionInfo()
{
    m_receivingTable->setTableData({});
    m_sendingTable->setTableData({});
    if (!m_controller)
        return;
    if (m_dialog && !m_dialog->isVisible())
        m_dialog->show();
    if (m_dialog)
        m_dialog->setTextLabelValue(tr("正在刷新版本信息..."), false);
    startWait(Cmd_AllVersion);
}

QString VersionInfo::successText(enum_socket_cmd_Type type) const
{
    switch (type) {
    case Cmd_SenderVersion:
        return tr("发送卡版本信息刷新成功！");
    case Cmd_ScannerVersion:
        return tr("接收卡版本信息刷新成功！");
    case Cmd_AllVersion:
        return tr("版本信息刷新成功！");
    default:
        return QString();
    }
}

QString VersionInfo::failureText(enum_socket_cmd_Type type) const
{
    switch (type) {
    case Cmd_SenderVersion:
        return tr("发送卡版本信息刷新失败！");
    case Cmd_ScannerVersion:
        return tr("接收卡版本信息刷新失败！");
    case Cmd_AllVersion:
        return tr("版本信息刷新失败！");
    default:
        return QString();
    }
}

void VersionInfo::slot_versionInfoModelNotifyData(bool ok, enum_socket_cmd_Type type)
{
    // Notifications for other commands must not end the wait or touch the tables, so they leave
    // before endWait.
    if (type != Cmd_SenderVersion && type != Cmd_ScannerVersion && type != Cmd_AllVersion)
        return;
    // An answer nobody here waits for (after the time-out, or asked by
    // another page) refreshes the tables but reports nothing: each request
    // gets one result.
    const bool waited = isWaiting();
    // Resets m_pendingType, so waited has to be read before it.
    endWait();
    if (!ok) {
        // The earlier versions stay: the tables show the copies kept.
        fillTables();
        if (waited)
            emit signal_refreshNotifyResult(false, failureText(type));
        return;
    }
    readList();
    if (!waited)
        return;
    // An answer of ok that leaves the table empty is reported as a failure. For Cmd_AllVersion the
    // sending table alone decides.
    const CustomTableWidget* looked = type == Cmd_ScannerVersion ? m_receivingTable : m_sendingTable;
    if (looked->rowCount() > 0)
        emit signal_refreshNotifyResult(true, successText(type));
    else
        emit signal_refreshNotifyResult(false, failureText(type));
}

void VersionInfo::slot_waitTimedOut()
{
    if (!isWaiting())
        return;
    // Taken before endWait, which sets m_pendingType back to -1 and would leave nothing to choose
    // the message by.
    const auto type = enum_socket_cmd_Type(m_pendingType);
    endWait();
    // The refresh slots may have emptied the tables, so the kept copies are drawn again.
    fillTables();
    emit signal_refreshNotifyResult(false, failureText(type));
}

// The class names tell the state of the table: Open while it is shown, Close while it is folded.
void VersionInfo::fold(CustomTableWidget* table, QToolButton* button)
{
    if (table->isVisible()) {
        table->hide();
        MonitorHubStyle::setStyleClass(button, QStringLiteral("CloseDeployToolButton"));
    } else {
        table->show();
        MonitorHubStyle::setStyleClass(button, QStringLiteral("OpenDeployToolButton"));
    }
    // Setting the sheet again makes Qt polish the button anew after its class has changed.
    button->setStyleSheet(m_styleText);
}

void VersionInfo::slot_deployedDeviceWidget()
{
    fold(m_sendingTable, m_sendingFoldButton);
}

void VersionInfo::slot_deployedRcvDeviceWidget()
{
    fold(m_receivingTable, m_receivingFoldButton);
}

// Runs the tr() lookups again for the texts set in initUI. sendingHeaders and receivingHeaders
// translate on each call, so the column captions follow the language too.
void VersionInfo::updateLanguage()
{
    m_sendingHeading->setText(tr("主控设备"));
    m_sendingRefreshButton->setToolTip(tr("刷新"));
    m_receivingRefreshButton->setToolTip(tr("刷新"));
    m_receivingHeading->setText(tr("接收卡"));
    setRefreshAllText(m_refreshAllButton, tr("刷新"));
    if (m_dialog)
        m_dialog->updateLanguage();
    fitHeaderTexts(m_sendingTable, sendingHeaders());
    fitHeaderTexts(m_receivingTable, receivingHeaders());
}

void VersionInfo::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_scrollArea || !m_contentFrame)
        return;
    // A scroll area 1000 wide gives a frame of 985 and tables of 905: 15 are kept free first, then
    // the two side margins go off.
    m_contentFrame->setFixedWidth(m_scrollArea->width() - 15);
    // The rows do not depend on the width: the tables keep their cells
    // rather than being built again on every step of a window resize.
    m_sendingTable->setFixedWidth(m_contentFrame->width() - 80);
    m_receivingTable->setFixedWidth(m_contentFrame->width() - 80);
    fitHeaderTexts(m_sendingTable, sendingHeaders());
    fitHeaderTexts(m_receivingTable, receivingHeaders());
}

} // namespace monitorhub
