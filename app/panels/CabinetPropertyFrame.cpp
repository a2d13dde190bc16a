// CabinetPropertyFrame: construction, the test-display section, the
// connection and cabinet-type texts, the record lists and retranslation.

#include "CabinetPropertyFrame.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetInfo.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "LabelEx.h"
#include "PortInfo.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

// The pane's pictures and the application style sheet live in this static
// library, where nothing registers them on its own.
static void registerCabinetPaneResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(panels_cabinet);
}
Q_CONSTRUCTOR_FUNCTION(registerCabinetPaneResources)

namespace {

// One entry of the test list. The caption is kept as its untranslated source text and translated
// at each use, so one table serves every language; code is what sendTestPattern passes to the
// adapter.
struct TestPattern
{
    const char* caption;
    const char* picture;
    int code;
};

// The entries of the test-pattern list and the code the cards take for each.
const TestPattern kTestPatterns[] = {
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "正常显示"), ":/Resource/Image/toolbar/testdisplay/normal.png", 0},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "红色"), ":/Resource/Image/toolbar/testdisplay/red.png", 2},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "绿色"), ":/Resource/Image/toolbar/testdisplay/green.png", 3},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "蓝色"), ":/Resource/Image/toolbar/testdisplay/blue.png", 4},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "白色"), ":/Resource/Image/toolbar/testdisplay/white.png", 5},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "横线"), ":/Resource/Image/toolbar/testdisplay/horizontal.png", 6},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "竖线"), ":/Resource/Image/toolbar/testdisplay/vertical.png", 7},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "斜线"), ":/Resource/Image/toolbar/testdisplay/obliqueline.png", 8},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "256灰度"), ":/Resource/Image/toolbar/testdisplay/256gray.png", 9},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "老化"), ":/Resource/Image/toolbar/testdisplay/aging.png", 10},
};
constexpr int kTestPatternCount = int(sizeof(kTestPatterns) / sizeof(kTestPatterns[0]));
// testPatternCode returns this for an entry outside the table.
constexpr int kNoTestPattern = 255;
// Treated like -1 by isConnected; it is also what -1 becomes in an unsigned 16-bit number.
constexpr int kUnconnected = 65535;
constexpr int kBeaconRowHeight = 40;

const QString kSectionStyle = QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;");
const QString kRuleStyle = QStringLiteral("background:rgb(75,80,87);");
// border-image stretches the picture over the whole button, so the button's fixed size sets the
// size shown. The four rules cover the normal, hover, pressed and disabled states.
const QString kBeaconStyle = QStringLiteral(
    "QToolButton{border-image: url(':/Resource/Image/Becaon/btn_Becaon_normal@2x.png');}"
    "QToolButton:hover{border-image: url(':/Resource/Image/Becaon/btn_Becaon_hover@2x.png');}"
    "QToolButton:pressed{border-image: url(':/Resource/Image/Becaon/btn_Becaon_pressed@2x.png');}"
    "QToolButton:disabled{border-image: url(':/Resource/Image/Becaon/btn_Becaon_disable@2x.png');}");

// A free function has no tr() of its own. The context must be the same CabinetPropertyFrame as in
// the QT_TRANSLATE_NOOP marks, or the captions aren't found and stay in the source language.
QString translated(const char* text)
{
    return QCoreApplication::translate("CabinetPropertyFrame", text);
}

} // namespace

// Builds the sections, then the texts. The style sheet is read first because the test section
// gives it to its scroll bars, and retranslateCaptions comes last because it dereferences captions
// that must exist by then.
CabinetPropertyFrame::CabinetPropertyFrame(QWidget* parent)
    : QFrame(parent)
{
    m_globalStyle = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    initCabinetPropertyWidget();
    initGroupPropertyWidget();
    initTestDisplayWidget();
    initCabinetAdvanceInfoFrame();
    // A type rule covers subclasses too: QLabel derives from QFrame, so the labels inside get this
    // ground and text colour unless a sheet of their own says otherwise.
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"
                                 "QColorDialog{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"));
    m_groupColourButton->setStyleSheet(QStringLiteral("QToolButton{background:")
                                       + fromColorToStr(QColor(0, 255, 246))
                                       + QStringLiteral(";border:1px solid rgb(99,104,118);}"));
    retranslateCaptions();
}

// Records handed to deleteLater here are still children, so QObject's destructor deletes them and
// their pending delete events are dropped with them; nothing is freed twice.
CabinetPropertyFrame::~CabinetPropertyFrame()
{
    // The record copies are the pane's children and go with it; the
    // sections go with whichever container holds them.
    clearRecordLists();
}

void CabinetPropertyFrame::initTestDisplayWidget()
{
    auto* section = new QFrame(this);
    m_testDisplaySection = section;
    section->setFixedHeight(m_testDisplayHeight);
    section->setStyleSheet(kSectionStyle);

    m_topRule = new QLabel(section);
    m_topRule->setFixedSize(318, 1);
    m_topRule->setStyleSheet(kRuleStyle);

    m_testCaption = new LabelEx(section);
    m_testCaption->setFixedSize(m_testCaptionWidth, m_rowHeight);
    m_testCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_testPatternBox = new ComboBoxEx(section, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                      QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    connect(m_testPatternBox, &ComboBoxEx::signal_clickedItem, this,
            &CabinetPropertyFrame::on_testDisplayCurrentIndeClicked);
    m_testPatternBox->setBorderWidth(1);
    m_testPatternBox->setListViewWidth(150);
    m_testPatternBox->setFixedSize(m_testListSize);
    // Added in table order, because the position clicked in the list comes back as the index into
    // kTestPatterns. Reordering one without the other would send the wrong code.
    for (const TestPattern& pattern : kTestPatterns)
        m_testPatternBox->addImageItem(QLatin1String(pattern.picture), translated(pattern.caption));
    m_testPatternBox->setCurrentIndex(0);
    if (QListWidget* list = m_testPatternBox->getPListWidget()) {
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
            bar->setStyleSheet(m_globalStyle);
        }
    }
    auto* firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(16);
    firstRow->addWidget(m_testCaption);
    firstRow->addWidget(m_testPatternBox);
    firstRow->addStretch();

    m_beaconCaption = new QLabel(section);
    m_beaconCaption->setFixedSize(m_testCaptionWidth, m_rowHeight);
    m_beaconCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_beaconButton = new QToolButton(section);
    m_beaconButton->setFixedSize(m_beaconSize, m_beaconSize);
    m_beaconButton->setStyleSheet(kBeaconStyle);
    connect(m_beaconButton, &QToolButton::clicked, this, &CabinetPropertyFrame::slot_BeaconToolButtonClicked);
    auto* secondRow = new QHBoxLayout;
    secondRow->setContentsMargins(0, 0, 0, 0);
    secondRow->setSpacing(16);
    secondRow->addWidget(m_beaconCaption);
    secondRow->addWidget(m_beaconButton);
    secondRow->addStretch();

    m_bottomRule = new QLabel(section);
    m_bottomRule->setFixedSize(318, 1);
    m_bottomRule->setStyleSheet(kRuleStyle);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_topRule);
    layout->addLayout(firstRow);
    layout->addLayout(secondRow);
    layout->addWidget(m_bottomRule);
    layout->addStretch();
    section->setLayout(layout);
}

// Each of the child's signals connected here goes through a slot that emits this pane's signal of
// the same name, so a host can connect to the pane alone. The height emitted in the child's
// constructor comes before these connections and isn't passed on.
void CabinetPropertyFrame::initCabinetAdvanceInfoFrame()
{
    m_advanceInfoFrame = new CabinetAdvanceInfoFrame(this);
    connect(m_advanceInfoFrame, &CabinetAdvanceInfoFrame::signal_readFirmWareInfo, this,
            &CabinetPropertyFrame::slot_readFirmWareInfo);
    connect(m_advanceInfoFrame, &CabinetAdvanceInfoFrame::signal_readScannerFirmware, this,
            &CabinetPropertyFrame::slot_readScannerFirmware);
    connect(m_advanceInfoFrame, &CabinetAdvanceInfoFrame::signal_readFlashInfo, this,
            &CabinetPropertyFrame::slot_readFlashInfo);
    connect(m_advanceInfoFrame, &CabinetAdvanceInfoFrame::signal_writeScannerFirmware, this,
            &CabinetPropertyFrame::slot_sendScannerFirmware);
    connect(m_advanceInfoFrame, &CabinetAdvanceInfoFrame::signal_cabinetAdvanceHeight, this,
            &CabinetPropertyFrame::slot_cabinetAdvanceHeight);
}

// ---- test display ---------------------------------------------------------------

int CabinetPropertyFrame::testPatternCode(int entry)
{
    // Entry 0 gives 0, but entry 1 gives 2 and entry 9 gives 10: the codes skip 1, so index and
    // code aren't interchangeable. Entries -1 and 10 fall outside the table and give 255.
    return entry >= 0 && entry < kTestPatternCount ? kTestPatterns[entry].code : kNoTestPattern;
}

void CabinetPropertyFrame::hideBeacon()
{
    m_beaconCaption->hide();
    m_beaconButton->hide();
    // Taken from the full height, not from the current one, so a second call doesn't take off
    // another 40 pixels.
    m_testDisplaySection->setFixedHeight(m_testDisplayHeight - kBeaconRowHeight);
}

void CabinetPropertyFrame::showBeacon()
{
    m_beaconCaption->show();
    m_beaconButton->show();
    m_testDisplaySection->setFixedHeight(m_testDisplayHeight);
}

void CabinetPropertyFrame::setBeaconEnabled(bool enabled)
{
    m_beaconButton->setEnabled(enabled);
}

void CabinetPropertyFrame::on_testDisplayCurrentIndeClicked(int entry)
{
    // While the flag is off the click ends here and no command goes out.
    if (!m_testDisplayEnabled)
        return;
    sendTestPattern(testPatternCode(entry));
}

// Sends one code to the targets last given to setDeviceList, setPortList and setCabinetList. One
// non-empty list is enough.
void CabinetPropertyFrame::sendTestPattern(int code)
{
    // Without a selected target the adapter would send to whatever targets
    // an earlier command left behind.
    if (m_devices.isEmpty() && m_ports.isEmpty() && m_cabinets.isEmpty())
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase(m_devices, m_ports, m_cabinets);
    adapter->SendSelfTestCmd(code, 0, 0);
}

// This slot and the five after it only pass a request or a height on; none of them talks to the
// adapter.
void CabinetPropertyFrame::slot_BeaconToolButtonClicked()
{
    emit signal_BeaconBtnClicked();
}

void CabinetPropertyFrame::slot_readFirmWareInfo()
{
    emit signal_readFirmWareInfo();
}

void CabinetPropertyFrame::slot_readScannerFirmware()
{
    emit signal_readScannerFirmware();
}

void CabinetPropertyFrame::slot_readFlashInfo()
{
    emit signal_readFlashInfo();
}

void CabinetPropertyFrame::slot_sendScannerFirmware()
{
    emit signal_writeScannerFirmware();
}

void CabinetPropertyFrame::slot_cabinetAdvanceHeight(int height)
{
    emit signal_cabinetAdvanceHeight(height);
}

// ---- connection and cabinet-type texts -------------------------------------------

bool CabinetPropertyFrame::isConnected(int receivingCard)
{
    // Index 0 is a valid first card, so a test for zero or for a positive value would be wrong
    // here.
    return receivingCard != -1 && receivingCard != kUnconnected;
}

// The indices count from 0 and are shown from 1: sending card 0, port 1 and receiving card 4 give
// 1-2-5. Without a connection the text is empty.
QString CabinetPropertyFrame::connectionText(int sendingCard, int port, int receivingCard)
{
    if (!isConnected(receivingCard))
        return QString();
    return QStringLiteral("%1-%2-%3").arg(sendingCard + 1).arg(port + 1).arg(receivingCard + 1);
}

QString CabinetPropertyFrame::connectionToolTip() const
{
    QStringList lines{tr("发送卡"), tr("网口号"), tr("接收卡")};
    if (isConnected(m_receivingCard)) {
        // The loop pairs numbers and captions by position, so both have to keep the order sending
        // card, port, receiving card.
        const int numbers[3] = {m_sendingCard + 1, m_port + 1, m_receivingCard + 1};
        for (int i = 0; i < 3; ++i)
            lines[i] += QStringLiteral("  ") + QString::number(numbers[i]);
    }
    return lines.join(QLatin1Char('\n'));
}

void CabinetPropertyFrame::setConnectInfo(int sendingCard, int port, int receivingCard)
{
    m_sendingCard = sendingCard;
    m_port = port;
    m_receivingCard = receivingCard;
    applyConnectionState();
}

// Works from the stored members alone, so it can be repeated whenever one of them changes. Without
// a connection the device and port texts stay in their members and are only cleared on screen.
void CabinetPropertyFrame::applyConnectionState()
{
    const bool connected = isConnected(m_receivingCard);
    m_connectionValue->setText(connectionText(m_sendingCard, m_port, m_receivingCard));
    m_connectionIcon->setVisible(connected);
    m_connectionIcon->setToolTip(connectionToolTip());
    // The device and port texts follow this cabinet's connection, whichever
    // of the setters the main window calls first.
    m_deviceValue->setText(connected ? m_deviceText : QString());
    m_commPortValue->setText(connected ? m_commPortText : QString());
}

// With a count of two or more, each value gives way to three dashes and only the captions remain.
// The text is made from the stored values, so retranslateUI can make it again.
QString CabinetPropertyFrame::cabinetTypeToolTip() const
{
    const bool several = m_specCount >= 2;
    auto line = [several](const QString& caption, const QString& value) {
        return caption + (several ? QStringLiteral("  ---") : QStringLiteral("  ") + value);
    };
    // The units are added outside tr(), so translators see only the words. A weight of 12.5 is
    // written as 12.50; the millimetre values also have two decimals, while power, voltage and
    // pixel counts are whole numbers.
    const QStringList lines{
        line(tr("制造商:"), m_specManufacturer),
        line(tr("名称:"), m_specName),
        line(tr("重量") + QStringLiteral("(kg):"), QString::number(double(m_specWeight), 'f', 2)),
        line(tr("功率") + QStringLiteral("(w):"), QString::number(m_specPower)),
        line(tr("电压") + QStringLiteral("(v):"), QString::number(m_specVoltage)),
        line(tr("像素宽") + QStringLiteral("(px):"), QString::number(m_specPixelWidth)),
        line(tr("像素高") + QStringLiteral("(px):"), QString::number(m_specPixelHeight)),
        line(tr("箱体宽") + QStringLiteral("(mm):"), QString::number(double(m_specCabinetWidth), 'f', 2)),
        line(tr("箱体高") + QStringLiteral("(mm):"), QString::number(double(m_specCabinetHeight), 'f', 2)),
        line(tr("点间距") + QStringLiteral("(mm):"), QString::number(double(m_specPixelPitch), 'f', 2)),
    };
    return lines.join(QLatin1Char('\n'));
}

// Checks the values on the way in: apart from the voltage, which is taken as given, a number
// outside its range is stored and shown as 0, not cut to the nearest limit. A not-a-number float
// fails every comparison and becomes 0 too.
void CabinetPropertyFrame::setCabinetSpecInfo(int count, QString manufacturer, QString name, float weight, int power,
                                              int voltage, unsigned int pixelWidth, unsigned int pixelHeight,
                                              float cabinetWidth, float cabinetHeight, float pixelPitch)
{
    m_specCount = count;
    m_specManufacturer = manufacturer;
    m_specName = name;
    // The upper limit is exclusive here, unlike the others below: 5 is kept, 256 becomes 0.
    m_specWeight = weight >= 5.0f && weight < 256.0f ? weight : 0.0f;
    m_specPower = power >= 1 && power <= 9999 ? power : 0;
    m_specVoltage = voltage;
    m_specPixelWidth = pixelWidth >= 16 && pixelWidth <= 4096 ? pixelWidth : 0;
    m_specPixelHeight = pixelHeight >= 16 && pixelHeight <= 4096 ? pixelHeight : 0;
    m_specCabinetWidth = cabinetWidth >= 500.0f && cabinetWidth <= 5500.0f ? cabinetWidth : 0.0f;
    m_specCabinetHeight = cabinetHeight >= 500.0f && cabinetHeight <= 5500.0f ? cabinetHeight : 0.0f;
    m_specPixelPitch = pixelPitch >= 0.001f && pixelPitch <= 20.0f ? pixelPitch : 0.0f;
    m_specIcon->setToolTip(cabinetTypeToolTip());
}

// ---- record lists -----------------------------------------------------------------

void CabinetPropertyFrame::clearRecordLists()
{
    // A caller may still hold a pointer from getDeviceList() and the like.
    for (DeviceBaseInfo* device : qAsConst(m_devices))
        device->deleteLater();
    for (PortInfo* port : qAsConst(m_ports))
        port->deleteLater();
    for (CabinetInfo* cabinet : qAsConst(m_cabinets))
        cabinet->deleteLater();
    // The records live on until the event loop deletes them, but the pane forgets them at once and
    // can't use one that is due to go.
    m_devices.clear();
    m_ports.clear();
    m_cabinets.clear();
}

// Replaces the pane's copies with copies of the given records; null entries are skipped and the
// caller keeps its own. As the old copies are only deleted later, a separate list may even hold
// records from this pane: they are still alive while being copied.
void CabinetPropertyFrame::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    for (DeviceBaseInfo* device : qAsConst(m_devices))
        device->deleteLater();
    m_devices.clear();
    for (const DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        auto* copy = new DeviceBaseInfo;
        *copy = *device;
        copy->setParent(this);
        m_devices.append(copy);
    }
}

void CabinetPropertyFrame::setPortList(const QList<PortInfo*>& ports)
{
    for (PortInfo* port : qAsConst(m_ports))
        port->deleteLater();
    m_ports.clear();
    for (const PortInfo* port : ports) {
        if (!port)
            continue;
        // Only the six values given to the constructor carry over; anything else set on the source
        // port has to be added here to reach the copy.
        auto* copy = new PortInfo(port->getDevModelID(), port->getCommPortName(), port->getDeviceID(),
                                  port->isHasChildPort(), port->getPortCount(), port->getPortIndex());
        copy->setParent(this);
        m_ports.append(copy);
    }
}

void CabinetPropertyFrame::setCabinetList(const QList<CabinetInfo*>& cabinets)
{
    for (CabinetInfo* cabinet : qAsConst(m_cabinets))
        cabinet->deleteLater();
    m_cabinets.clear();
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            continue;
        auto* copy = new CabinetInfo(this);
        *copy = *cabinet;
        m_cabinets.append(copy);
    }
}

// ---- texts ---------------------------------------------------------------------------

void CabinetPropertyFrame::retranslateCaptions()
{
    m_manufacturerCaption->setText(tr("制造商"));
    m_typeCaption->setText(tr("类型"));
    m_positionCaption->setText(tr("位置"));
    m_rotationCaption->setText(tr("旋转"));
    m_redirectButton->setText(tr("重定向"));
    m_testCaption->setText(tr("测试画面"));
    m_beaconCaption->setText(tr("Beacon"));
    m_mappingCaption->setText(tr("映射位置"));
    // The whole tag is the text to translate, so a translation has to keep the markup and the href
    // along with the word.
    m_advancedMappingLink->setText(tr("<a style='color: rgb(210,210,210);' href=\"高级/\">高级"));
    m_deviceCaption->setText(tr("设备"));
    m_commPortCaption->setText(tr("通信口"));
    m_connectionCaption->setText(tr("连接"));
    m_groupPositionCaption->setText(tr("位置"));
    m_groupRotationCaption->setText(tr("旋转"));
    m_groupCentreCaption->setText(tr("旋转中心"));
    m_centreCaption->setText(tr("旋转中心"));
    m_groupPointCaption->setText(tr("对齐"));
    m_pointCaption->setText(tr("对齐"));
    m_groupNameCaption->setText(tr("组合名称"));
    m_groupColourCaption->setText(tr("组合颜色"));
    // Last, because it measures the texts just set.
    fitCaptionColumns();
}

namespace {

// The width a caption's whole text takes in the font its style sheet gives.
template<typename Label>
int cabinetCaptionNeed(Label* label)
{
    // A widget that hasn't been shown yet may not have its style sheet's font; polishing applies
    // it, and the metrics below would otherwise be those of another font.
    label->ensurePolished();
    return label->fontMetrics().horizontalAdvance(label->text()) + 2;
}

} // namespace

// The captions of a section share one column, the design's width or what the
// language's longest needs, so that the values stay aligned. The cabinet
// section gives up to 24 pixels, the test section's short rows more.
void CabinetPropertyFrame::fitCaptionColumns()
{
    const QList<LabelEx*> cabinet{m_manufacturerCaption, m_typeCaption,    m_deviceCaption,   m_commPortCaption,
                                  m_connectionCaption,   m_mappingCaption, m_positionCaption, m_rotationCaption,
                                  m_centreCaption,       m_pointCaption};
    int width = m_captionWidth;
    for (LabelEx* caption : cabinet)
        width = qMax(width, cabinetCaptionNeed(caption));
    // Not below m_captionWidth, because the search starts from it, and at most 24 more; a caption
    // that needs more than that doesn't fit whole.
    width = qMin(width, m_captionWidth + 24);
    for (LabelEx* caption : cabinet)
        caption->setFixedWidth(width);
    // The mapping row has no room to spare: its boxes, which only show
    // their values, give what the captions take, so that the row ends where
    // the design has it.
    const int given = width - m_captionWidth;
    // The odd pixel goes to the second box: captions 7 pixels wider take 3 from the X box and 4
    // from the Y box. At the limit of 24 each gives 12.
    m_mappingXBox->setFixedWidth(m_boxWidth - 16 - given / 2);
    m_mappingYBox->setFixedWidth(m_boxWidth - 16 - (given - given / 2));

    // The wider need of the two captions, at least the design's width and at most 200. The beacon
    // caption is measured even while hidden, so showing it later doesn't shift the column.
    const int testWidth = qMin(
        qMax(m_testCaptionWidth, qMax(cabinetCaptionNeed(m_testCaption), cabinetCaptionNeed(m_beaconCaption))), 200);
    m_testCaption->setFixedWidth(testWidth);
    m_beaconCaption->setFixedWidth(testWidth);
}

// Call it after a language change. The values stay as they are; captions, list rows and the tool
// tips that contain captions are made again.
void CabinetPropertyFrame::retranslateUI()
{
    retranslateCaptions();
    const QList<QListWidgetItem*> rows = m_testPatternBox->getWidgetItemList();
    QListWidget* list = m_testPatternBox->getPListWidget();
    // The rows are changed in place and not rebuilt, so the list keeps its entries and their
    // order. The conditions keep the loop within the rows, within the table and away from a
    // missing list.
    for (int i = 0; i < rows.size() && i < kTestPatternCount && list; ++i) {
        if (auto* item = qobject_cast<ComboboxItem*>(list->itemWidget(rows.at(i))))
            item->setText(translated(kTestPatterns[i].caption));
    }
    m_connectionIcon->setToolTip(connectionToolTip());
    m_specIcon->setToolTip(cabinetTypeToolTip());
    if (m_advanceInfoFrame)
        m_advanceInfoFrame->retranslateUI();
}

// Hands out the pane's own widgets as plain pointers. Ownership doesn't change, so they mustn't be
// deleted through the result or used after the widgets are gone.
CabinetPropertyFrame::Controls CabinetPropertyFrame::controls() const
{
    Controls c;
    c.positionX = m_positionXBox;
    c.positionY = m_positionYBox;
    c.positionXPlaceholder = m_positionXPlaceholder;
    c.positionYPlaceholder = m_positionYPlaceholder;
    c.angle = m_angleBox;
    c.angleOverlay = m_angleOverlay;
    c.angleEdit = m_angleEdit;
    c.redirect = m_redirectButton;
    c.centreX = m_centreXBox;
    c.centreY = m_centreYBox;
    c.centreXPlaceholder = m_centreXPlaceholder;
    c.centreYPlaceholder = m_centreYPlaceholder;
    c.cabinetPoints = m_cabinetPoints;
    c.connectionValue = m_connectionValue;
    c.connectionIcon = m_connectionIcon;
    c.cabinetTypeIcon = m_specIcon;
    c.groupName = m_groupNameEdit;
    c.groupColour = m_groupColourButton;
    c.groupX = m_groupXBox;
    c.groupY = m_groupYBox;
    c.groupXPlaceholder = m_groupXPlaceholder;
    c.groupYPlaceholder = m_groupYPlaceholder;
    c.groupAngle = m_groupAngleBox;
    c.groupAngleOverlay = m_groupAngleOverlay;
    c.groupAngleEdit = m_groupAngleEdit;
    c.groupCentreX = m_groupCentreXBox;
    c.groupCentreY = m_groupCentreYBox;
    c.groupCentreXPlaceholder = m_groupCentreXPlaceholder;
    c.groupCentreYPlaceholder = m_groupCentreYPlaceholder;
    c.groupPoints = m_groupPoints;
    c.testPatterns = m_testPatternBox;
    c.beacon = m_beaconButton;
    c.beaconCaption = m_beaconCaption;
    return c;
}
