#include "BrowsePropertyInputWidget.h"

#include "CustomWidget.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "PreinstallWidget.h"
#include "controlParas.h"
#include "inputParas.h"

#include "PushButtonEx.h"
#include "RadioButtonEx.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
QComboBox* inputListBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setView(new QListView(box));
    box->setFixedSize(180, 30);
    box->setObjectName(QStringLiteral("DifferListViewComBox"));
    return box;
}

QLabel* inputCaption(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFixedWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

BrowsePropertyInputWidget::BrowsePropertyInputWidget(QWidget* parent) : QFrame(parent)
{
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;") + globalStyle());
    initUI();
    updateLanguage();
    updateWidgetUI();
    setFixedWidth(382);
}

BrowsePropertyInputWidget::~BrowsePropertyInputWidget() = default;

void BrowsePropertyInputWidget::initUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(15, 30, 5, 20);
    auto addRow = [layout](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(a);
        if (b)
            row->addWidget(b);
        row->addStretch();
        layout->addLayout(row);
    };
    m_pSourceLabel = inputCaption(this);
    m_pSourceBox = inputListBox(this);
    addRow(m_pSourceLabel, m_pSourceBox);
    m_pDataBitsLabel = inputCaption(this);
    m_pDataBitsBox = inputListBox(this);
    addRow(m_pDataBitsLabel, m_pDataBitsBox);
    m_pResolutionLabel = inputCaption(this);
    auto* radios = new QFrame(this);
    auto* radioRow = new QHBoxLayout(radios);
    radioRow->setContentsMargins(0, 0, 0, 0);
    m_pPresetRadio = new RadioButtonEx(radios);
    m_pCustomRadio = new RadioButtonEx(radios);
    m_pPresetRadio->setFixedWidth(90);
    m_pCustomRadio->setFixedWidth(90);
    radioRow->addWidget(m_pPresetRadio);
    radioRow->addWidget(m_pCustomRadio);
    addRow(m_pResolutionLabel, radios);
    m_pPreset = new PreinstallWidget(this);
    m_pCustom = new CustomWidget(this);
    layout->addWidget(m_pPreset);
    layout->addWidget(m_pCustom);
    m_pCustom->setVisible(false);
    m_pApplyBtn = new PushButtonEx(this);
    m_pApplyBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApplyBtn->setFixedSize(80, 30);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pApplyBtn);
    layout->addLayout(buttons);
    layout->addStretch();

    // activated: only an operator's choice, never a refill or a load.
    connect(m_pSourceBox, QOverload<int>::of(&QComboBox::activated), this,
            &BrowsePropertyInputWidget::slot_sourceActivated);
    connect(m_pPresetRadio, &QAbstractButton::clicked, this, &BrowsePropertyInputWidget::slot_preinstallRadioClicked);
    connect(m_pCustomRadio, &QAbstractButton::clicked, this, &BrowsePropertyInputWidget::slot_customRadioClicked);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &BrowsePropertyInputWidget::slot_applyBtnClicked);
    connect(m_pPreset, &PreinstallWidget::sigRefreshRateChanged, this, [this](const QString& rate) {
        const QString keep = m_pPreset->currentResolution();
        m_pPreset->setResolutionList(filteredResolutions(rate.toDouble()), keep);
    });
}

void BrowsePropertyInputWidget::updateLanguage()
{
    m_pSourceLabel->setText(tr("源类型"));
    m_pDataBitsLabel->setText(tr("数据位"));
    m_pResolutionLabel->setText(tr("分辨率"));
    m_pPresetRadio->setText(tr("预设"));
    m_pCustomRadio->setText(tr("自定义"));
    m_pApplyBtn->setText(tr("应用"));
    m_pPreset->updateLanguage();
    m_pCustom->updateLanguage();
}

void BrowsePropertyInputWidget::updateWidgetUI()
{
    m_pApplyBtn->setVisible(isOnline());
}

DeviceSendCardParas* BrowsePropertyInputWidget::editedParas() const
{
    return isOnline() ? m_pParas : currentParas();
}

int BrowsePropertyInputWidget::sourceNumber(int code) const
{
    return m_pCapability ? m_pCapability->m_videoSourceInputs.value(code).number : 0;
}

void BrowsePropertyInputWidget::fillSources()
{
    m_mapSources.clear();
    const QSignalBlocker blocker(m_pSourceBox);
    m_pSourceBox->clear();
    if (!m_pCapability)
        return;
    for (auto it = m_pCapability->m_videoSourceInputs.cbegin(); it != m_pCapability->m_videoSourceInputs.cend(); ++it) {
        if (!R::sourceListed(it.key(), m_pCapability->IsSupportHWVersionFlag))
            continue;
        const QString name = R::sourceDisplayName(m_pCapability->modelID(), it.key(), it.value().name);
        m_mapSources.insert(it.key(), name);
        m_pSourceBox->addItem(name, it.key());
    }
}

void BrowsePropertyInputWidget::fillDataBits()
{
    const QSignalBlocker blocker(m_pDataBitsBox);
    m_pDataBitsBox->clear();
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    if (!in)
        return;
    if (in->Databit8)
        m_pDataBitsBox->addItem(QStringLiteral("8"));
    if (in->Databit10)
        m_pDataBitsBox->addItem(QStringLiteral("10"));
    if (in->Databit12)
        m_pDataBitsBox->addItem(QStringLiteral("12"));
}

QStringList BrowsePropertyInputWidget::filteredResolutions(double rate) const
{
    QStringList out;
    const ResolutionParam* res = m_pCapability ? m_pCapability->m_resolutionParam : nullptr;
    if (!res)
        return out;
    const QStringList all = res->Resolution.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& item : all) {
        const QStringList wh = item.split(QLatin1Char('*'));
        // An item that is no "W*H" ends the filtering; the list stays as it was.
        if (wh.size() != 2)
            return all;
        const qint64 clock = R::pixelClock(wh[0].toInt(), wh[1].toInt(), res->hBlankPix, res->vBlankPix, rate);
        if (R::fitsInputClock(m_iSource, clock))
            out << item;
    }
    return out;
}

InputSourceEDIDParam* BrowsePropertyInputWidget::shownRecord(DeviceSendCardParas* paras) const
{
    inputParas* in = paras ? paras->getInputParas() : nullptr;
    InputSourceParam* source = in ? in->sourceParam(m_iSource) : nullptr;
    if (!source)
        return nullptr;
    const int key = sourceNumber(m_iSource) > 1 ? m_iSource + 1 : m_iSource;
    InputSourceEDIDParam* record = source->edidMap().value(key, nullptr);
    return record ? record : source->edidMap().value(m_iSource, nullptr);
}

void BrowsePropertyInputWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    m_pParas = parasOf(handle);
    if (!m_pParas) {
        setEnabled(false);
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_pCapability = m_pParas->getDeviceCapability();
    fillSources();
    fillDataBits();
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    controlParas* control = m_pParas->getControlParas();
    DeviceSendCardParas* current = isOnline() ? nullptr : currentParas();
    if (in && !in->SetInput) {
        m_iSource = R::NoSource;
    } else if (current && current->getInputParas()) {
        // Offline the source is the one the current device's input holds.
        m_iSource = current->getInputParas()->getSourceType();
    } else if (control) {
        m_iSource = control->getMainScreenSource();
    }
    const bool listed = m_mapSources.contains(m_iSource);
    m_pSourceLabel->setVisible(!(in && !in->SetInput));
    m_pSourceBox->setVisible(!(in && !in->SetInput));
    {
        // A source outside the list keeps the device's input; nothing is switched.
        const QSignalBlocker blocker(m_pSourceBox);
        m_pSourceBox->setCurrentIndex(listed ? m_pSourceBox->findData(m_iSource) : -1);
    }
    if (listed)
        takeOfflineSource();
    showSource(true);
}

void BrowsePropertyInputWidget::takeOfflineSource()
{
    DeviceSendCardParas* current = isOnline() ? nullptr : currentParas();
    inputParas* input = current ? current->getInputParas() : nullptr;
    if (!input || m_iSource == R::NoSource)
        return;
    writeLocked(input, "SourceType", m_iSource);
    InputSourceParam* source = input->sourceRecord(m_iSource);
    source->edidRecord(m_iSource);
    if (sourceNumber(m_iSource) > 1)
        source->edidRecord(m_iSource + 1);
}

void BrowsePropertyInputWidget::showSource(bool loading)
{
    Q_UNUSED(loading)
    DeviceSendCardParas* paras = editedParas();
    InputSourceEDIDParam* record = shownRecord(paras);
    const ResolutionParam* res = m_pCapability ? m_pCapability->m_resolutionParam : nullptr;
    const int hBlank = res ? res->hBlankPix : 100;
    const int vBlank = res ? res->vBlankPix : 40;
    const VideoSourceInput source = m_pCapability ? m_pCapability->m_videoSourceInputs.value(m_iSource) : VideoSourceInput();
    inputParas* in = paras ? paras->getInputParas() : nullptr;
    if (InputSourceParam* p = in ? in->sourceParam(m_iSource) : nullptr) {
        const QSignalBlocker blocker(m_pDataBitsBox);
        const int index = m_pDataBitsBox->findText(R::dataBitsText(p->getDataBits()));
        if (index >= 0)
            m_pDataBitsBox->setCurrentIndex(index);
    }
    const QStringList rates = res ? res->RefresRate.split(QLatin1Char('|'), Qt::SkipEmptyParts) : QStringList();
    const double rate = record ? record->getValRate() : 60.0;
    m_pPreset->setRecord(record);
    m_pPreset->setRefreshRateList(rates);
    m_pPreset->setRefreshRate(QString::number(int(rate)));
    const QString current = record ? QStringLiteral("%1*%2").arg(record->getValWidth()).arg(record->getValHeight()) : QString();
    m_pPreset->setResolutionList(filteredResolutions(rate), current);
    m_pCustom->setSource(m_iSource, source.widthStep, hBlank, vBlank);
    m_pCustom->setRefreshRateList(rates, QString::number(int(rate)));
    m_pCustom->setRecord(record);
    QStringList subs;
    if (source.number > 1)
        for (int i = 1; i <= source.number; ++i)
            subs << QStringLiteral("%1-%2").arg(source.name).arg(i);
    m_pCustom->setSubInputs(subs, m_iSource + 1);
    m_pCustom->showTiming();
    const bool preset = record && m_pPreset->resolutions().contains(current);
    m_pPresetRadio->setChecked(preset);
    m_pCustomRadio->setChecked(!preset);
    m_pPreset->setVisible(preset);
    m_pCustom->setVisible(!preset);
}

void BrowsePropertyInputWidget::slot_sourceActivated(int index)
{
    if (!m_pParas || !m_pCapability || index < 0)
        return;
    m_iSource = m_pSourceBox->itemData(index).toInt();
    takeOfflineSource();
    showSource(false);
    if (isOnline()) {
        const int source = m_iSource;
        requestOperation(m_pParas, Tag_SwitchEDID, [source](ST_AdapterSetting& s) {
            s.m_iValue = source;
            s.m_eRollbackType = Rollback_SwitchEDID;
        });
    }
}

void BrowsePropertyInputWidget::slot_preinstallRadioClicked()
{
    m_pPreset->setVisible(true);
    m_pCustom->setVisible(false);
}

void BrowsePropertyInputWidget::slot_customRadioClicked()
{
    m_pPreset->setVisible(false);
    m_pCustom->setVisible(true);
}

void BrowsePropertyInputWidget::slot_applyBtnClicked()
{
    if (!isOnline() || !m_pParas || !m_pCapability || m_iSource == R::NoSource)
        return;
    InputSourceEDIDParam* record = shownRecord(m_pParas);
    inputParas* in = m_pParas->getInputParas();
    InputSourceParam* param = in ? in->sourceParam(m_iSource) : nullptr;
    if (!record || !param)
        return;
    if (m_pPresetRadio->isChecked())
        m_pPreset->applyToParams(record);
    else
        m_pCustom->applyToParams(record);
    const int bits = R::dataBitsCode(m_pDataBitsBox->currentText());
    if (bits >= 0)
        param->setDataBits(bits);
    const int number = sourceNumber(m_iSource);
    if (number == 1)
        param->setSplices(InputSourceParam::Mosaic);
    const int source = m_iSource;
    requestOperation(m_pParas, Tag_SetEDID, [source, number](ST_AdapterSetting& s) {
        s.m_iValue = source;
        s.m_eRollbackType = number > 1 ? Rollback_ReadAll : Rollback_ReadEDID;
    });
}
