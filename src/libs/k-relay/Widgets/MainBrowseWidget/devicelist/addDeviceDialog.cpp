/*
 * Offers communication ports in a table and hands the chosen ones to whoever listens to the
 * dialog's signal. The constructor builds the title bar, table and buttons. After that
 * updateLanguage stores the language and setDeviceList filters the devices by it, groups them by
 * port and fills the rows, so the language has to be set before the list. accept reads the
 * selection back from the table cells, and the three mouse handlers share m_dragOffset to move the
 * window, which has no system frame.
 */
#include "addDeviceDialog.h"

#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "ElidedCaption.h"
#include "KRelayListTables.h"
#include "NewTableWidget.h"
#include "PushButtonEx.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidgetItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

addDeviceDialog::addDeviceDialog(QWidget* parent)
    : QDialog(parent)
{
    QFile sheet(QStringLiteral(":/resource/style/global_style.css"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_styleSheet = QString::fromUtf8(sheet.readAll());
        sheet.close();
    }
    // The size has to be fixed before initUI, because the parts take their heights and column
    // widths from height() and width(). With 510 x 400 the title gets 400 / 12 = 33, the table
    // frame 9 * 400 / 12 = 300 and the button bar 400 / 6 = 66.
    setFixedSize(510, 400);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The global sheet once, on the dialog: the table and the buttons take
    // their rules by object name from here.
    setStyleSheet(m_styleSheet + QStringLiteral("QDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                                 "border:1px solid rgb(8,7,12);font:SimSun Arial;}"));
    initUI();
}

addDeviceDialog::~addDeviceDialog() = default;

void addDeviceDialog::initUI()
{
    initTitleBar();
    m_topLine = new QLabel(this);
    m_topLine->setFixedHeight(2);
    m_topLine->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    initTableFrame();
    m_bottomLine = new QLabel(this);
    m_bottomLine->setFixedHeight(2);
    m_bottomLine->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    initButtonBar();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_titleFrame);
    layout->addWidget(m_topLine);
    layout->addWidget(m_tableFrame);
    layout->addWidget(m_bottomLine);
    layout->addWidget(m_buttonFrame);
}

void addDeviceDialog::initTitleBar()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::NoFrame);
    m_titleFrame->setFixedHeight(height() / 12);
    m_titleFrame->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_titleLabel = new QLabel(tr("添加设备"), m_titleFrame);
    m_closeButton = new QToolButton(m_titleFrame);
    m_closeButton->setFixedSize(m_closeButtonSize);
    m_closeButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(%1);background:transparent;}QToolButton:hover{border-image:url(%2);}"
                       "QToolButton:pressed{border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);
    auto* layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    layout->addWidget(m_closeButton);
}

void addDeviceDialog::initTableFrame()
{
    m_tableFrame = new QFrame(this);
    m_tableFrame->setFrameShape(QFrame::NoFrame);
    m_tableFrame->setFixedHeight(9 * height() / 12);
    m_tableFrame->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_tableWidget = new NewTableWidget(m_tableFrame);
    m_tableWidget->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableWidget->setColumnCount(3);
    m_tableWidget->horizontalHeader()->setFixedHeight(40);
    const int w = width();
    // For a width of 510 this gives 180, 180 and 90, together 450: the dialog's width less the
    // margin of 30 on either side of the table.
    m_tableWidget->setColumnWidth(0, (2 * w - 120) / 5);
    m_tableWidget->setColumnWidth(1, (2 * w - 120) / 5);
    m_tableWidget->setColumnWidth(2, (w - 60) / 5);
    m_tableWidget->setHorizontalHeaderLabels({tr("通信口"), tr("类型"), tr("个数")});
    auto* layout = new QVBoxLayout(m_tableFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addWidget(m_tableWidget);
}

void addDeviceDialog::initButtonBar()
{
    m_buttonFrame = new QFrame(this);
    m_buttonFrame->setFrameShape(QFrame::NoFrame);
    m_buttonFrame->setFixedHeight(height() / 6);
    m_buttonFrame->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_okButton = new PushButtonEx(m_buttonFrame);
    m_okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    // The buttons take at least the design's width, more for a longer caption
    // (the row has the dialog's width, which stays).
    m_okButton->setMinimumWidth(m_okButtonSize.width());
    m_okButton->setFixedHeight(m_okButtonSize.height());
    m_okButton->setText(tr("确定"));
    connect(m_okButton, &PushButtonEx::clicked, this, &addDeviceDialog::accept);
    m_cancelButton = new PushButtonEx(m_buttonFrame);
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelButton->setMinimumWidth(m_cancelButtonSize.width());
    m_cancelButton->setFixedHeight(m_cancelButtonSize.height());
    m_cancelButton->setText(tr("取消"));
    connect(m_cancelButton, &PushButtonEx::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(m_buttonFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 15, 0);
    layout->addStretch();
    layout->addWidget(m_okButton);
    layout->addWidget(m_cancelButton);
}

// What a header section takes beside its text: the style's margin on either
// side and a little room.
static int headerPadding(const QHeaderView* header)
{
    return 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
}

void addDeviceDialog::setHeaderText(const QString& text, int column)
{
    // A column with no header item is skipped; initTableFrame creates the three items through
    // setHorizontalHeaderLabels.
    QTableWidgetItem* item = m_tableWidget->horizontalHeaderItem(column);
    if (!item)
        return;
    const QFontMetrics metrics(m_tableWidget->font());
    const int width = m_tableWidget->columnWidth(column) - headerPadding(m_tableWidget->horizontalHeader());
    // The tooltip carries the full caption when it is too wide for its column. Otherwise it is
    // cleared, so that a long caption of the previous language leaves no tooltip behind.
    item->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    item->setText(elidedCaption(metrics, text, width));
}

// The port and count columns as wide as their headers need, at least their
// share of the table; the type column stretches over the rest of the view,
// so that no column runs under the scroll bar.
void addDeviceDialog::fitColumns(const QStringList& headers)
{
    QHeaderView* header = m_tableWidget->horizontalHeader();
    // Polished first, so that the style sheet's rules are in force when the header's margin is
    // measured.
    header->ensurePolished();
    const QFontMetrics metrics(m_tableWidget->font());
    const int padding = headerPadding(header);
    const int w = width();
    // The middle share is a placeholder: the loop visits columns 0 and 2, and column 1 stretches.
    const int share[3] = {(2 * w - 120) / 5, 0, (w - 60) / 5};
    for (int column : {0, 2})
        m_tableWidget->setColumnWidth(column,
                                      qMax(share[column], metrics.horizontalAdvance(headers.at(column)) + padding));
    header->setSectionResizeMode(1, QHeaderView::Stretch);
}

void addDeviceDialog::updateLanguage(const QString& language)
{
    // Kept for isDeviceVisible; rows already in the table stay as they are until the next
    // setDeviceList.
    m_language = language;
    m_titleLabel->setText(tr("添加设备"));
    // Widths come before the texts, because setHeaderText shortens each caption to the width its
    // column has at that moment.
    fitColumns({tr("通信口"), tr("类型"), tr("个数")});
    setHeaderText(tr("通信口"), 0);
    setHeaderText(tr("类型"), 1);
    setHeaderText(tr("个数"), 2);
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}

bool addDeviceDialog::isDeviceVisible(DeviceBaseInfo device) const
{
    // The version in the key is ignored: a device counts as visible as soon as one capability with
    // its model ID fits the language. A device whose model has no capability entry is left out of
    // the list.
    for (auto it = m_capabilityMap.constBegin(); it != m_capabilityMap.constEnd(); ++it) {
        if (it.key().second != device.getDevModelID() || !it.value())
            continue;
        if (krelayLanguageShows(m_language, it.value()->Country))
            return true;
    }
    return false;
}

void addDeviceDialog::setDeviceList(QList<DeviceBaseInfo> devices,
                                    QMap<DeviceCapabilityKey, DeviceCapability*> capabilities)
{
    m_deviceList.clear();
    // The capabilities have to be in place before the loop, since isDeviceVisible looks the model
    // up in this member.
    m_capabilityMap = capabilities;
    for (const DeviceBaseInfo& device : qAsConst(devices)) {
        if (isDeviceVisible(device))
            m_deviceList.append(device);
    }
    groupDevicesByPort();
    fillTable();
}

void addDeviceDialog::groupDevicesByPort()
{
    m_portDeviceMap.clear();
    // The inner map sorts by device ID and holds one entry per ID, so a repeated ID on a port
    // replaces the earlier device and is counted once.
    for (const DeviceBaseInfo& device : qAsConst(m_deviceList))
        m_portDeviceMap[device.getCommPortName()].insert(int(device.getDeviceID()), device);
}

void addDeviceDialog::fillTable()
{
    // A refill may put another port at a selected row position: nothing
    // stays chosen from the last opening.
    m_tableWidget->clearSelection();
    m_tableWidget->setRowCount(m_portDeviceMap.size());
    QMap<int, DeviceCapability*> models;
    // Versions are dropped here. The map is walked from low to high version, so for a model listed
    // under versions 1.0 and 1.2 the entry of 1.2 overwrites the other and gives the name.
    for (auto it = m_capabilityMap.constBegin(); it != m_capabilityMap.constEnd(); ++it)
        models.insert(it.key().second, it.value());
    int row = 0;
    for (auto port = m_portDeviceMap.constBegin(); port != m_portDeviceMap.constEnd(); ++port, ++row) {
        // first() needs a non-empty map, which holds because groupDevicesByPort creates a port
        // only while inserting a device. It yields the device with the lowest ID.
        const DeviceBaseInfo& first = port.value().first();
        DeviceCapability* model = models.value(first.getDevModelID(), nullptr);
        // setItem hands the item to the table, which deletes the one it replaces, so a refill
        // needs no clean-up of old cells.
        m_tableWidget->setItem(row, 0, new QTableWidgetItem(port.key()));
        m_tableWidget->setItem(row, 1, new QTableWidgetItem(model ? model->Name : QString()));
        m_tableWidget->setItem(row, 2, new QTableWidgetItem(QString::number(port.value().size())));
    }
    formatTableRows();
}

void addDeviceDialog::formatTableRows()
{
    for (int row = 0; row < m_tableWidget->rowCount(); ++row) {
        m_tableWidget->setRowHeight(row, 40);
        for (int column = 0; column < m_tableWidget->columnCount(); ++column) {
            if (QTableWidgetItem* item = m_tableWidget->item(row, column))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void addDeviceDialog::accept()
{
    QStringList ports;
    for (int row = 0; row < m_tableWidget->rowCount(); ++row) {
        // Rows are selected whole, so the port cell stands for its row, and its text is the port
        // name that fillTable put there.
        QTableWidgetItem* item = m_tableWidget->item(row, 0);
        if (item && item->isSelected())
            ports.append(item->text());
    }
    if (ports.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无选中项！"), tr("确定"));
        // Returning without the base call keeps the dialog open for another choice.
        return;
    }
    emit signals_addDevice(ports);
    QDialog::accept();
}

void addDeviceDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The grip point inside the window: a press at (300, 220) on a window at (100, 200) gives
        // (200, 20), and a move to (350, 220) then puts the window at (150, 200).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void addDeviceDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // (-1, -1) means that no drag has begun, so a move whose press did not reach the dialog
        // leaves the window in place.
        if (m_dragOffset != QPoint(-1, -1))
            move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void addDeviceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = QPoint(-1, -1);
        event->accept();
    }
}

} // namespace krelay
