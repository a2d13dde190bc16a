/*
 * Builds a dialog with two optional range rows, temperature and voltage, and moves their values
 * between four spin boxes and a threshold record. setCurrentDevice has to run first: it stores the
 * device, shows the rows its monitor property names and loads the record into the boxes.
 * Confirming checks the boxes, writes the supported halves back and then either queues the record
 * for the device or marks it as still to be sent. Which record is read and written depends on
 * whether the program is online, and targetParas makes that choice for both directions.
 */
#include "BrowseThresholdWidget.h"

#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "DoubleSpinBoxEx.h"
#include "KRelayGlobals.h"
#include "LabelEx.h"
#include "MonitorProperty.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "ToolDialogApply.h"
#include "thresholdParas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krelay {

using namespace ToolDialogRules;

BrowseThresholdWidget::BrowseThresholdWidget(QWidget* parent)
    : ToolDialogFrame(Dialog::Threshold, parent)
{
    setObjectName(QStringLiteral("BrowseThresholdWidget"));
    // The boxes take the dialog's dark fields: the body's light text would
    // otherwise sit on the style's white.
    body()->setStyleSheet(QStringLiteral("*{color:rgb(230,230,230);font:SimSun Arial;}"
                                         "QSpinBox,QDoubleSpinBox{background:rgb(36,36,43);color:rgb(230,230,230);"
                                         "border:1px solid rgb(75,80,87);}"
                                         "QSpinBox:disabled,QDoubleSpinBox:disabled{color:rgb(120,120,120);}"));
    m_pTempTitle = new QLabel(body());
    m_pMinTemp = new SpinBoxEx(body());
    m_pMaxTemp = new SpinBoxEx(body());
    // The range is set before the value because a spin box clamps to its range: the 0 ends up as
    // the nearest limit if it lies outside.
    for (SpinBoxEx* box : {m_pMinTemp, m_pMaxTemp}) {
        box->setFixedSize(60, 20);
        box->setRange(TemperatureMin, TemperatureMax);
        box->setSingleStep(1);
        box->setValue(0);
    }
    m_pVoltTitle = new LabelEx(body());
    // The label elides to its width when the text is set: the whole row's width.
    m_pVoltTitle->setFixedWidth(255);
    m_pMinVolt = new DoubleSpinBoxEx(body());
    m_pMaxVolt = new DoubleSpinBoxEx(body());
    for (DoubleSpinBoxEx* box : {m_pMinVolt, m_pMaxVolt}) {
        box->setFixedSize(60, 20);
        // The decimals come before the range and value because QDoubleSpinBox rounds both to them:
        // with 2 decimals a value of 3.456 is held as 3.46.
        box->setDecimals(2);
        box->setRange(VoltageMin, VoltageMax);
        box->setSingleStep(0.1);
        box->setValue(VoltageMin);
        // A sheet on the box itself wins over the body's sheet where the two conflict. The string
        // is empty if the style resource could not be read, and then the body's rules stand alone.
        box->setStyleSheet(m_strGlobalStyle);
    }
    // Lays out one range as minimum, unit, dash, maximum, unit. The near gap separates a box from
    // its unit and the far gap surrounds the dash: 10 and 25 give box, 10, unit, 25, dash, 25,
    // box, 10, unit. The five widgets are also added to the group, through which the row is later
    // shown or hidden.
    auto row = [this](QWidget* minBox, QWidget* maxBox, QWidget* dash, const QString& unit, int near, int far,
                      QList<QWidget*>* group) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(0);
        layout->setContentsMargins(20, 0, 0, 0);
        auto* unit1 = new QLabel(unit, body());
        auto* unit2 = new QLabel(unit, body());
        layout->addWidget(minBox);
        layout->addSpacing(near);
        layout->addWidget(unit1);
        layout->addSpacing(far);
        layout->addWidget(dash);
        layout->addSpacing(far);
        layout->addWidget(maxBox);
        layout->addSpacing(near);
        layout->addWidget(unit2);
        layout->addStretch();
        *group << minBox << maxBox << dash << unit1 << unit2;
        // The layout has no parent yet; addLayout below hands it to the body's layout.
        return layout;
    };
    auto* tempDash = new LabelEx(body());
    tempDash->setText(QStringLiteral("-"));
    auto* voltDash = new QLabel(QStringLiteral("-"), body());
    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(0);
    layout->setContentsMargins(80, 30, 60, 0);
    layout->addWidget(m_pTempTitle);
    layout->addSpacing(15);
    layout->addLayout(row(m_pMinTemp, m_pMaxTemp, tempDash, QStringLiteral("℃"), 10, 25, &m_tempWidgets));
    layout->addSpacing(25);
    layout->addWidget(m_pVoltTitle);
    layout->addSpacing(15);
    layout->addLayout(row(m_pMinVolt, m_pMaxVolt, voltDash, QStringLiteral("V"), 10, 30, &m_voltWidgets));
    layout->addStretch();
    // The titles join their groups, otherwise a heading would stay visible above a hidden row.
    m_tempWidgets << m_pTempTitle;
    m_voltWidgets << m_pVoltTitle;

    // Connected after the starting values are set, so building the dialog calls none of the value
    // slots.
    connect(m_pMinTemp, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowseThresholdWidget::slot_minTempValueChanged);
    connect(m_pMaxTemp, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowseThresholdWidget::slot_maxTempValueChanged);
    connect(m_pMinVolt, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BrowseThresholdWidget::slot_minVoltageValueChanged);
    connect(m_pMaxVolt, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BrowseThresholdWidget::slot_maxVoltageValueChanged);

    m_pConfirmButton = addBottomButton(tr("确定"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &BrowseThresholdWidget::slot_confirmBtnClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    // Has to come last, because it writes to both titles and both buttons without testing the
    // pointers.
    updateLanguage();
}

BrowseThresholdWidget::~BrowseThresholdWidget() = default;

void BrowseThresholdWidget::updateLanguage()
{
    setTitleText(tr("监控阈值"));
    m_pTempTitle->setText(tr("正常工作的温度范围"));
    m_pVoltTitle->setText(tr("正常工作的电压范围"));
    m_pConfirmButton->setText(tr("确定"));
    m_pCancelButton->setText(tr("取消"));
}

// m_pThreshold serves only as the sign that a device with a threshold record is set. Online the
// aggregate given to setCurrentDevice is used; offline it is the adapter's current one, which need
// not be the same object and may be null.
DeviceSendCardParas* BrowseThresholdWidget::targetParas() const
{
    if (!m_pThreshold)
        return nullptr;
    return KRelayGlobals::isOnline() ? m_pParas : DeviceDataAdapterForKrelay::getInstance()->getCurrentDeviceSendCardParas();
}

thresholdParas* BrowseThresholdWidget::targetRecord() const
{
    DeviceSendCardParas* paras = targetParas();
    return paras ? paras->getThresholdParas() : nullptr;
}

// May be called again for another device. If either argument is null, all three pointers are
// cleared together, so confirming does nothing; the boxes keep their values and visibility.
void BrowseThresholdWidget::setCurrentDevice(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras) {
        m_pCapability = nullptr;
        m_pParas = nullptr;
        m_pThreshold = nullptr;
        return;
    }
    m_pCapability = capability;
    m_pParas = paras;
    m_pThreshold = paras->getThresholdParas();
    // Without a monitor property both flags are false and both rows are hidden.
    const MonitorProperty* monitor = capability->m_monitorProperty;
    const bool temperature = monitor && monitor->Temperature;
    const bool voltage = monitor && monitor->Voltage;
    for (QWidget* w : qAsConst(m_tempWidgets))
        w->setVisible(temperature);
    for (QWidget* w : qAsConst(m_voltWidgets))
        w->setVisible(voltage);
    // Loading shows the record; nothing goes back into it before "确定".
    const thresholdParas* source = targetRecord();
    // The rows were already shown or hidden above, so a missing record affects the values only.
    if (!source)
        return;
    // Only a supported half is loaded; the boxes of a hidden row keep what they held.
    if (temperature) {
        m_pMinTemp->setValue(shownTemperature(source->getTemperatureLowerLimit()));
        m_pMaxTemp->setValue(shownTemperature(source->getTemperatureUpperLimit()));
    }
    if (voltage) {
        m_pMinVolt->setValue(shownVoltage(source->getVoltageLowerLimit()));
        m_pMaxVolt->setValue(shownVoltage(source->getVoltageUpperLimit()));
    }
}

// The boxes hold the edit until confirmation.
void BrowseThresholdWidget::slot_minTempValueChanged(int) {}
void BrowseThresholdWidget::slot_maxTempValueChanged(int) {}
void BrowseThresholdWidget::slot_minVoltageValueChanged(double) {}
void BrowseThresholdWidget::slot_maxVoltageValueChanged(double) {}

// The order matters: check, write the record, then queue it, since applyThreshold takes its
// snapshot from the record.
void BrowseThresholdWidget::slot_confirmBtnClicked()
{
    // Without a device the click has no effect and the dialog stays open.
    if (!m_pCapability || !m_pThreshold)
        return;
    const char* refusal = thresholdRefusal(m_pMinTemp->text(), m_pMaxTemp->text(),
                                           m_pMinVolt->text(), m_pMaxVolt->text(),
                                           m_pMinTemp->value(), m_pMaxTemp->value(), m_pMinVolt->value(),
                                           m_pMaxVolt->value());
    // A non-null result is the untranslated message. It is translated for display, and the dialog
    // stays open with the entered values so that they can be corrected.
    if (refusal) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr(refusal), tr("确定"));
        return;
    }
    DeviceSendCardParas* paras = targetParas();
    thresholdParas* record = targetRecord();
    // Reached offline, for instance, when the adapter has no current aggregate: the dialog closes
    // as accepted and stores nothing.
    if (!record) {
        accept();
        return;
    }
    const MonitorProperty* monitor = m_pCapability->m_monitorProperty;
    bool stored = false;
    if (monitor && monitor->Temperature) {
        record->setTemperatureLowerLimit(m_pMinTemp->value());
        record->setTemperatureUpperLimit(m_pMaxTemp->value());
        stored = true;
    }
    if (monitor && monitor->Voltage) {
        record->setVoltageLowerLimit(m_pMinVolt->value());
        record->setVoltageUpperLimit(m_pMaxVolt->value());
        stored = true;
    }
    // If neither half is supported, nothing is queued or marked. Online the record goes to the
    // setting queue at once; offline it only carries the mark.
    if (stored) {
        if (KRelayGlobals::isOnline())
            ToolDialogApply::applyThreshold(paras);
        else
            record->setNeedToSend(true);
    }
    accept();
}

} // namespace krelay
