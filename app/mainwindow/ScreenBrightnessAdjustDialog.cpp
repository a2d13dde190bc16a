/*
 * Lets the user choose one brightness and sends it to a set of devices, ports and cabinets. The
 * slider and the spin box mirror each other through slot_globalBrightnessValueChanged, which
 * touches only the display, while slot_globalBrightnessSliderReleased does the sending for both
 * controls. A send hands the current targets to the shared DeviceDataAdapter first, then sends the
 * slider's value, and stores it in the colour record whose screen id matches. The screen id, the
 * colour parameters and the target lists therefore have to be set before the user operates a
 * control.
 */
#include "ScreenBrightnessAdjustDialog.h"

#include "CabinetInfo.h"
#include "ColorParamConfig.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "LabelEx.h"
#include "PortInfo.h"
#include "RibbonTools.h"
#include "ScreenColorParamConfig.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "TitleBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// T has to be a QObject type, as QPointer requires. An entry turns null by itself when its record
// is deleted, and alive then leaves it out; the dialog never deletes a record.
template <typename T>
QList<QPointer<T>> guarded(const QList<T*>& records)
{
    QList<QPointer<T>> out;
    out.reserve(records.size());
    for (T* record : records)
        out.append(record);
    return out;
}

// The records still alive, in their order.
template <typename T>
QList<T*> alive(const QList<QPointer<T>>& records)
{
    QList<T*> out;
    for (const QPointer<T>& record : records) {
        if (record)
            out.append(record.data());
    }
    return out;
}

} // namespace

ScreenBrightnessAdjustDialog::ScreenBrightnessAdjustDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    // Makes the dialog modal also when it is opened with show() instead of exec().
    setAttribute(Qt::WA_ShowModal);
    setFixedSize(400, 180);
    setWindowTitle(tr("亮度调节"));
    setObjectName(QStringLiteral("ScreenBrightnessAdjustDialog"));
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_styleText = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    // Kept so that updateLanguage can renew the tool tip without asking the title bar again.
    m_pCloseButton = titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton);
    // The OK and Cancel buttons stay hidden; each release takes effect at once.
    RibbonTools::setUpDialogFrame(this, m_styleText, tr("关闭"), tr("确定"), tr("取消"));

    // The setters, the destructor and updateLanguage use the controls without a null check, so
    // they have to exist before the constructor returns.
    initContent();
}

ScreenBrightnessAdjustDialog::~ScreenBrightnessAdjustDialog()
{
    // A box that loses its focus while the dialog goes would finish its
    // entry into a dialog whose records are already gone.
    m_pBrightnessSpinBox->disconnect(this);
    // The controls are child widgets, destroyed by the base class only after this class's members
    // are gone, so both senders are cut off while the members still exist.
    m_pBrightnessSlider->disconnect(this);
}

void ScreenBrightnessAdjustDialog::initContent()
{
    m_pSplitLine = new QLabel(this);
    m_pSplitLine->setFixedHeight(2);
    m_pSplitLine->setProperty("SpiltLineLabel", true);

    m_pContentFrame = new QFrame(this);
    m_pContentFrame->setFrameShape(QFrame::NoFrame);
    m_pContentFrame->setFixedHeight(148);

    m_pCaptionLabel = new QLabel(m_pContentFrame);
    m_pCaptionLabel->setObjectName(QStringLiteral("BrightnessAdjustContentLabel"));
    m_pCaptionLabel->setText(tr("调节所有屏亮度："));

    m_pBrightnessSlider = new SliderEx(m_pContentFrame);
    m_pBrightnessSlider->setFixedSize(m_sliderSize);
    m_pBrightnessSlider->setRange(0, 255);
    m_pBrightnessSlider->setSingleStep(1);

    m_pBrightnessSpinBox = new SpinBoxEx(m_pContentFrame);
    m_pBrightnessSpinBox->setFixedSize(m_spinBoxSize);
    m_pBrightnessSpinBox->setRange(0, 255);
    m_pBrightnessSpinBox->setSingleStep(1);

    m_pPercentLabel = new LabelEx(m_pContentFrame);
    m_pPercentLabel->setFixedSize(m_percentLabelSize);
    // Needs the slider with its range already set, because the percentage is taken of the slider's
    // maximum.
    setPercent(m_pBrightnessSpinBox->value());

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(32, 0, 0, 0);
    captionRow->addWidget(m_pCaptionLabel);
    captionRow->addStretch();
    auto* controlRow = new QHBoxLayout;
    controlRow->setSpacing(15);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->addStretch();
    controlRow->addWidget(m_pBrightnessSlider);
    controlRow->addWidget(m_pBrightnessSpinBox);
    controlRow->addWidget(m_pPercentLabel);
    controlRow->addStretch();
    auto* frameColumn = new QVBoxLayout(m_pContentFrame);
    frameColumn->setSpacing(16);
    frameColumn->setContentsMargins(0, 40, 0, 0);
    frameColumn->addLayout(captionRow);
    frameColumn->addLayout(controlRow);
    frameColumn->addStretch();

    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(5, 0, 5, 0);
    content->addWidget(m_pSplitLine);
    content->addWidget(m_pContentFrame);
    setLayout(content);

    connect(m_pBrightnessSlider, &SliderEx::sliderMouseRealse, this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessSliderReleased);
    connect(m_pBrightnessSlider, &QSlider::valueChanged, this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged);
    // Return and the focus leaving both finish an entry: the value goes out once.
    connect(m_pBrightnessSpinBox, &QSpinBox::editingFinished, this, [this] {
        // Entering 200 and pressing Return sends it and sets m_lastSent to 200; when the focus
        // leaves afterwards, the values are equal and nothing more goes out. The mark -1 lies
        // outside 0 to 255, so it never equals an entry.
        if (m_pBrightnessSpinBox->value() != m_lastSent)
            slot_globalBrightnessSliderReleased();
    });
    connect(m_pBrightnessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged);
}

void ScreenBrightnessAdjustDialog::updateLanguage()
{
    setWindowTitle(tr("亮度调节"));
    m_pCloseButton->setToolTip(tr("关闭"));
    m_pCaptionLabel->setText(tr("调节所有屏亮度："));
}

void ScreenBrightnessAdjustDialog::setScreenId(const QString& screenId)
{
    // Compared with screenUuid of the colour records when a send has succeeded; it does not affect
    // where the value is sent.
    m_screenId = screenId;
}

void ScreenBrightnessAdjustDialog::setScreenColorParamConfig(ScreenColorParamConfig* config)
{
    // Held through a QPointer: once the configuration is deleted, sends still go out but are
    // recorded nowhere.
    m_colorParams = config;
}

void ScreenBrightnessAdjustDialog::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    m_devices = guarded(devices);
    // New targets have not received the last value, so entering the same number again must send
    // it.
    m_lastSent = -1;
}

void ScreenBrightnessAdjustDialog::setPortList(const QList<PortInfo*>& ports)
{
    m_ports = guarded(ports);
}

void ScreenBrightnessAdjustDialog::setCabinetList(const QList<CabinetInfo*>& cabinets)
{
    m_cabinets = guarded(cabinets);
    m_lastSent = -1;
}

QList<DeviceBaseInfo*> ScreenBrightnessAdjustDialog::deviceList() const
{
    return alive(m_devices);
}

QList<PortInfo*> ScreenBrightnessAdjustDialog::portList() const
{
    return alive(m_ports);
}

QList<CabinetInfo*> ScreenBrightnessAdjustDialog::cabinetList() const
{
    return alive(m_cabinets);
}

void ScreenBrightnessAdjustDialog::setCabinetBrightness(QString cabinetKey, DevicePropertyData record)
{
    // A card that was never read back has no brightness to show.
    if (!record.getScanBoardParams().contains(cabinetKey))
        return;
    const int brightness = record.getScanBoardParam(cabinetKey).getGlobalBrightness();
    // Setting the values emits valueChanged, whose slot only refreshes the display, and not
    // editingFinished, so showing a value read back does not pass through the spin box's send.
    m_pBrightnessSlider->setValue(brightness);
    m_pBrightnessSpinBox->setValue(brightness);
    setPercent(brightness);
}

void ScreenBrightnessAdjustDialog::accept()
{
    TessmateSpace::EdgelessDialog::accept();
}

QString ScreenBrightnessAdjustDialog::percentText(int value, int maximum)
{
    if (maximum <= 0)
        return QStringLiteral("0%");
    // The cast cuts off the fraction, so adding 0.5 rounds values from zero upwards: 128 of 255 is
    // 50.2 and gives "50%", 2 of 255 is 0.78 and gives "1%". The factor 100.0 keeps the division
    // from being done in integers.
    const int percent = static_cast<int>(value * 100.0 / maximum + 0.5);
    return QString::number(percent) + QLatin1Char('%');
}

void ScreenBrightnessAdjustDialog::setPercent(int value)
{
    m_pPercentLabel->setText(percentText(value, m_pBrightnessSlider->maximum()));
}

void ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged(int value)
{
    // Setting a control to the value it already has emits nothing, which ends the echo: a slider
    // moved to 128 sets the spin box, whose signal enters this slot once more, finds both at 128
    // and stops.
    m_pBrightnessSlider->setValue(value);
    m_pBrightnessSpinBox->setValue(value);
    setPercent(value);
}

void ScreenBrightnessAdjustDialog::slot_globalBrightnessSliderReleased()
{
    // The slider's value serves the spin box too, since the two are kept equal by the time an
    // entry is finished.
    const int value = m_pBrightnessSlider->value();
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // Built afresh for each send, so the adapter gets plain pointers only to records that are
    // still alive now.
    adapter->setListDeviceBase(deviceList(), portList(), cabinetList());
    // A value that did not go out is not recorded as the screen's brightness.
    if (!adapter->SendGlobalBrightness(value)) {
        m_lastSent = -1;
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("亮度发送失败，请检查设备连接！"), tr("确定"));
        return;
    }
    // Set before the colour parameters are looked at, so a repeated entry is recognised even when
    // there is no configuration to record it in.
    m_lastSent = value;
    if (!m_colorParams)
        return;
    for (ColorParamConfig* entry : m_colorParams->getColorParams()) {
        if (entry && entry->screenUuid() == m_screenId) {
            entry->setGlobalBrightness(value);
            break;
        }
    }
}
