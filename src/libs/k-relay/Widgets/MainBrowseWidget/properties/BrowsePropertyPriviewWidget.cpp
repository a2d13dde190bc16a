/*
 * Shows a device's model, name, port, ID, protocol version and program versions, and lets the
 * operator rename it. initUI builds the rows once; slotCurrentDeviceChange then keeps pointers to
 * the device's property record and capability and refreshDeviceInfo fills the fields from them.
 * The version list arrives separately through setVersionEntries and is folded in and out by the
 * more button. The panel has a fixed size, so a change of the name row or the version area must
 * set that part's height first and then call adjustPanelSize.
 */
#include "BrowsePropertyPriviewWidget.h"
#include "KRelaySnapshot.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "PropertyPriviewProtocolVersion.h"
#include "propertyParas.h"

#include "LabelEx.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;

namespace {
constexpr int OverviewPanelWidth = 382;

// The row has no parent at first; addLayout hands it to the layout it is placed in.
QHBoxLayout* overviewRow()
{
    auto* r = new QHBoxLayout;
    r->setSpacing(20);
    r->setContentsMargins(0, 0, 0, 0);
    return r;
}

// Captions are right-aligned with a common minimum width, so the values beside them line up as
// long as no text needs more than 100 px.
LabelEx* overviewCaption(QWidget* parent)
{
    auto* l = new LabelEx(parent);
    // A caption takes its text's width, at least the design's.
    l->setMinimumWidth(100);
    l->setFixedHeight(20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

// Shown where the record holds no name, and stored when the operator confirms an empty one.
QString BrowsePropertyPriviewWidget::defaultDeviceName()
{
    return QStringLiteral("Vellumar");
}

BrowsePropertyPriviewWidget::BrowsePropertyPriviewWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    // initUI comes first because updateLanguage writes into the widgets it creates.
    initUI();
    updateLanguage();
}

BrowsePropertyPriviewWidget::~BrowsePropertyPriviewWidget() = default;

void BrowsePropertyPriviewWidget::initUI()
{
    m_pTopFrame = new QFrame(this);
    auto* top = new QVBoxLayout(m_pTopFrame);
    top->setSpacing(15);
    top->setContentsMargins(0, 0, 0, 0);

    auto* typeRow = overviewRow();
    m_pTypeLabel = overviewCaption(m_pTopFrame);
    m_pTypeEdit = new LineEditEx(m_pTopFrame);
    m_pTypeEdit->setFixedSize(120, 20);
    // Display only: the model comes from the record and cannot be typed.
    m_pTypeEdit->setEnabled(false);
    m_pTypeEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    typeRow->addWidget(m_pTypeLabel);
    typeRow->addWidget(m_pTypeEdit);
    typeRow->addStretch();

    auto* nameRow = overviewRow();
    m_pNameLabel = overviewCaption(m_pTopFrame);
    m_pNameEdit = new LineEditEx(m_pTopFrame);
    m_pNameEdit->setFixedSize(120, 20);
    // The limit counts characters, not bytes. It also applies to setText, so a longer name from
    // the record is cut to 32 in the field.
    m_pNameEdit->setMaxLength(32);
    m_pNameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_pChangeBtn = new PushButtonEx(m_pTopFrame);
    m_pChangeBtn->setFixedHeight(20);
    m_pChangeBtn->setMinimumWidth(60);
    m_pChangeBtn->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    connect(m_pChangeBtn, &QPushButton::clicked, this, &BrowsePropertyPriviewWidget::slot_changeNameBtnClicked);
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pNameEdit);
    nameRow->addWidget(m_pChangeBtn);
    nameRow->addStretch();

    auto* portRow = overviewRow();
    m_pPortLabel = overviewCaption(m_pTopFrame);
    // The text stands until refreshDeviceInfo puts in the record's port name.
    m_pPortValue = new QLabel(QStringLiteral("COM3"), m_pTopFrame);
    m_pPortValue->setFixedHeight(20);
    portRow->addWidget(m_pPortLabel);
    portRow->addWidget(m_pPortValue);
    portRow->addStretch();

    auto* idRow = overviewRow();
    m_pIdLabel = new QLabel(tr("ID"), m_pTopFrame);
    // A caption takes its text's width, at least the design's.
    m_pIdLabel->setMinimumWidth(100);
    m_pIdLabel->setFixedHeight(20);
    m_pIdLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pIdValue = new QLabel(m_pTopFrame);
    m_pIdValue->setFixedHeight(20);
    idRow->addWidget(m_pIdLabel);
    idRow->addWidget(m_pIdValue);
    idRow->addStretch();
    top->addLayout(typeRow);
    top->addLayout(nameRow);
    top->addLayout(portRow);
    top->addLayout(idRow);

    m_pLine = new QLabel(this);
    m_pLine->setFixedHeight(1);
    m_pLine->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));

    auto* protocolRow = overviewRow();
    m_pProtocolLabel = overviewCaption(this);
    m_pProtocolValue = new QLabel(this);
    m_pProtocolValue->setFixedHeight(20);
    protocolRow->addWidget(m_pProtocolLabel);
    protocolRow->addWidget(m_pProtocolValue);
    protocolRow->addStretch();

    // The layout's own spacing is 0 because the gaps in this row are set one by one below.
    auto* programRow = new QHBoxLayout;
    programRow->setSpacing(0);
    programRow->setContentsMargins(0, 0, 0, 0);
    m_pProgramLabel = overviewCaption(this);
    m_pProgramValue = new QLabel(this);
    m_pProgramValue->setFixedHeight(20);
    m_pMoreBtn = new QToolButton(this);
    m_pMoreBtn->setFixedSize(65, 30);
    m_pMoreBtn->setObjectName(QStringLiteral("MoreToolBtn"));
    m_pMoreBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_pMoreBtn, &QToolButton::clicked, this, &BrowsePropertyPriviewWidget::slot_moreBtnClicked);
    m_pFirmwareBtn = new QToolButton(this);
    m_pFirmwareBtn->setFixedSize(20, 20);
    m_pFirmwareBtn->setStyleSheet(QStringLiteral(
        "QToolButton{background-color:rgb(99,99,99);border-radius:3px;}"
        "QToolButton:hover{background-color:rgb(87,90,92);border-radius:3px;}"));
    // Signal to signal: the click is passed on, and the update itself is left to whoever listens.
    connect(m_pFirmwareBtn, &QToolButton::clicked, this, &BrowsePropertyPriviewWidget::signal_firmWareUpdate);
    programRow->addWidget(m_pProgramLabel);
    programRow->addSpacing(19);
    programRow->addWidget(m_pProgramValue);
    programRow->addSpacing(20);
    programRow->addWidget(m_pMoreBtn);
    programRow->addSpacing(20);
    programRow->addWidget(m_pFirmwareBtn);
    programRow->addStretch();

    m_pVersionArea = new QFrame(this);
    m_pVersionLayout = new QVBoxLayout(m_pVersionArea);
    m_pVersionLayout->setSpacing(0);
    m_pVersionLayout->setContentsMargins(15, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(15, 30, 5, 0);
    layout->addWidget(m_pTopFrame);
    layout->addWidget(m_pLine);
    layout->addLayout(protocolRow);
    layout->addLayout(programRow);
    layout->addWidget(m_pVersionArea);
    layout->addStretch();
    // The area starts folded. Its height is fixed at 0 as well as hidden, since adjustPanelSize
    // counts its maximum height whether or not it is visible.
    m_pVersionArea->setVisible(false);
    m_pVersionArea->setFixedHeight(0);
    adjustPanelSize();
}

// Works from heights fixed beforehand, which take effect at once, without waiting for a layout
// pass. A top frame of 90 px means three rows, so no name row; this must match the sum in
// refreshDeviceInfo, and a new row height or spacing there changes the 90 here.
void BrowsePropertyPriviewWidget::adjustPanelSize()
{
    const bool nameRow = m_pTopFrame->height() != 90;
    setFixedSize(OverviewPanelWidth, KRelayPanelRules::overviewHeight(nameRow, m_pVersionArea->maximumHeight()));
}

bool BrowsePropertyPriviewWidget::nameRowAllowed() const
{
    // The description arrives only once the protocol version is read.
    return m_pCapability && m_pCapability->IsSupportNameSetting;
}

void BrowsePropertyPriviewWidget::updateLanguage()
{
    m_pNameLabel->setText(tr("名称"));
    m_pTypeLabel->setText(tr("类型"));
    m_pChangeBtn->setText(tr("更改"));
    m_pPortLabel->setText(tr("通信口"));
    m_pProtocolLabel->setText(tr("协议版本"));
    // The entries are created at run time, so they are retranslated here along with the fixed
    // captions.
    for (PropertyPriviewProtocolVersion* entry : qAsConst(m_listEntries))
        entry->updateLanguage();
    m_pMoreBtn->setText(tr("更多"));
    m_pProgramLabel->setText(tr("程序版本"));
    m_pFirmwareBtn->setToolTip(tr("升级"));
}

void BrowsePropertyPriviewWidget::updateWidgetUI()
{
    const bool online = isOnline();
    for (QWidget* w : {static_cast<QWidget*>(m_pNameLabel), static_cast<QWidget*>(m_pNameEdit),
                       static_cast<QWidget*>(m_pChangeBtn), static_cast<QWidget*>(m_pLine),
                       static_cast<QWidget*>(m_pProgramLabel), static_cast<QWidget*>(m_pProgramValue),
                       static_cast<QWidget*>(m_pProtocolLabel), static_cast<QWidget*>(m_pProtocolValue),
                       static_cast<QWidget*>(m_pMoreBtn), static_cast<QWidget*>(m_pFirmwareBtn)})
        w->setVisible(online);
    // The version area follows its fold state as well as the online state, so it is kept out of
    // the loop above. The name row is hidden after the loop, which has just shown it for an online
    // device.
    m_pVersionArea->setVisible(online && !m_bOpenNext);
    if (online && !nameRowAllowed()) {
        m_pNameLabel->setVisible(false);
        m_pNameEdit->setVisible(false);
        m_pChangeBtn->setVisible(false);
    }
}

// Both pointers are replaced even when the handle gives no record, so later clicks cannot reach
// the previous device. The texts on screen then stay as they were.
void BrowsePropertyPriviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = parasOf(handle);
    m_pPropertyParas = paras ? paras->getPropertyParas() : nullptr;
    m_pCapability = paras ? paras->getDeviceCapability() : nullptr;
    if (!m_pPropertyParas)
        return;
    refreshDeviceInfo();
}

void BrowsePropertyPriviewWidget::refreshDeviceInfo()
{
    propertyParas* p = m_pPropertyParas;
    m_pTypeEdit->setText(p->getModelName());
    // The field cannot be scrolled: as wide as the model's name, at least the
    // design's width.
    m_pTypeEdit->ensurePolished();
    QStyleOptionFrame frame;
    frame.initFrom(m_pTypeEdit);
    frame.lineWidth = m_pTypeEdit->hasFrame() ? m_pTypeEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = m_pTypeEdit->textMargins();
    // The text, the field's own margin of 2 a side, and the style's frame.
    const QSize text(m_pTypeEdit->fontMetrics().horizontalAdvance(m_pTypeEdit->text()) + 4 + margins.left()
                         + margins.right(),
                     m_pTypeEdit->height());
    const int width = m_pTypeEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, m_pTypeEdit).width();
    // A computed width of 90 gives 120, one of 160 gives 160. The cursor then goes to the start,
    // because setText leaves it at the end and a long text would show its tail.
    m_pTypeEdit->setFixedWidth(qMax(120, width));
    m_pTypeEdit->setCursorPosition(0);
    const QString name = p->getNewName();
    m_pNameEdit->setText(name.isEmpty() ? defaultDeviceName() : name);
    m_pNameEdit->setCursorPosition(0);
    m_pPortValue->setText(p->getCommPortName());
    m_pIdValue->setText(QString::number(p->getDeviceNumber()));
    m_pProtocolValue->setText(KRelayPanelRules::protocolVersionText(p->getVersion()));
    const bool nameRow = nameRowAllowed();
    const bool online = isOnline();
    m_pNameLabel->setVisible(nameRow && online);
    m_pNameEdit->setVisible(nameRow && online);
    m_pChangeBtn->setVisible(nameRow && online);
    // As high as its rows of 20 px and the spaces between them: type, the
    // name where shown, port and ID (the ID's row lay below 110 px).
    const int rows = nameRow && online ? 4 : 3;
    m_pTopFrame->setFixedHeight(rows * 20 + (rows - 1) * m_pTopFrame->layout()->spacing());
    adjustPanelSize();
}

void BrowsePropertyPriviewWidget::slot_changeNameBtnClicked()
{
    if (!m_pPropertyParas || !isOnline())
        return;
    // A name of blanks alone is trimmed to nothing and replaced by the default. The record takes
    // the name before the request is made, so the snapshot carries the new one.
    QString name = m_pNameEdit->text().trimmed();
    if (name.isEmpty())
        name = defaultDeviceName();
    m_pPropertyParas->setNewName(name);
    propertyParas* record = m_pPropertyParas;
    requestOperation(record->getOwner(), Tag_RenameDevice, [record](ST_AdapterSetting& s) { s.m_pRenameParas = KRelaySnapshot::snapshot(s, record); });
}

void BrowsePropertyPriviewWidget::setVersionEntries(const QList<VersionEntry>& entries)
{
    m_entries = entries;
    // The first entry's version stands for the program version in the row above the list, so the
    // order of the entries matters. An empty list blanks it.
    m_pProgramValue->setText(entries.isEmpty() ? QString() : entries.first().version);
    // Deleting an entry also takes it out of the layout. The list must be cleared with it, or
    // updateLanguage would run over deleted widgets.
    qDeleteAll(m_listEntries);
    m_listEntries.clear();
    for (const VersionEntry& e : entries) {
        auto* entry = new PropertyPriviewProtocolVersion(m_pVersionArea);
        entry->setEntry(e.name, e.version, e.remark);
        m_pVersionLayout->addWidget(entry);
        m_listEntries.append(entry);
    }
    // A folded area keeps its height of 0; slot_moreBtnClicked works out the height from the new
    // count when it is opened.
    if (!m_bOpenNext) {
        m_pVersionArea->setFixedHeight(KRelayPanelRules::versionAreaHeight(m_listEntries.size()));
        adjustPanelSize();
    }
}

// The flag tells what the next click does, so the area is open exactly when that click would close
// it.
bool BrowsePropertyPriviewWidget::isVersionAreaOpen() const
{
    return !m_bOpenNext;
}

void BrowsePropertyPriviewWidget::slot_moreBtnClicked()
{
    // With the flag true, the click opens: the flag turns false and the area gets the height for
    // its entries. The next click finds false, hides the area, sets its height to 0 and turns the
    // flag back to true. The height is set before adjustPanelSize, which reads it.
    const bool open = m_bOpenNext;
    m_bOpenNext = !open;
    m_pVersionArea->setVisible(open);
    m_pVersionArea->setFixedHeight(open ? KRelayPanelRules::versionAreaHeight(m_listEntries.size()) : 0);
    adjustPanelSize();
}

} // namespace krelay
