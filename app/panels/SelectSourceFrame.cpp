#include "SelectSourceFrame.h"

#include "AdvancedSettingsDialog.h"
#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"
#include "audioInputProperty.h"
#include "inputProperty.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

namespace {

const char kCaptionStyle[] = "color:rgb(230,230,230);font: SimSun Arial;";
const char kActiveCaptionStyle[] = "color:rgb(210,210,210);font: SimSun Arial;";
const char kGreyCaptionStyle[] = "color:rgb(112,112,112);font: SimSun Arial;";

void selectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

SelectSourceFrame::SelectSourceFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    m_autoBox = new CheckBoxEx(this);
    m_autoBox->setGeometry(0, 22, 120, 21);
    m_autoBox->setText(tr("自动切换"));
    m_autoBox->setStyleSheet(m_styleSheet);
    m_videoCaption = new QLabel(tr("视频源"), this);
    m_videoCaption->setGeometry(0, 62, 90, 20);
    m_videoCaption->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    m_audioCaption = new QLabel(tr("音频源"), this);
    m_audioCaption->setGeometry(0, 108, 90, 20);
    m_audioCaption->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    m_separator = new QLabel(this);
    m_separator->setGeometry(0, 159, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));
    m_videoBox = new QComboBox(this);
    m_videoBox->setGeometry(76, 54, 136, 30);
    m_videoBox->setView(new QListView(m_videoBox));
    m_videoBox->setStyleSheet(m_styleSheet);
    m_currentSourceField = new LineEditEx(this);
    m_currentSourceField->setGeometry(76, 54, 136, 30);
    m_currentSourceField->setText(tr("当前源"));
    m_currentSourceField->setEnabled(false);
    m_audioBox = new QComboBox(this);
    m_audioBox->setGeometry(76, 100, 136, 30);
    m_audioBox->setView(new QListView(m_audioBox));
    m_audioBox->setStyleSheet(m_styleSheet);
    m_advancedButton = new PushButtonEx(this);
    m_advancedButton->setGeometry(232, 54, 60, 30);
    m_advancedButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_advancedButton->setText(tr("高级"));

    connect(m_autoBox, &QCheckBox::stateChanged, this, &SelectSourceFrame::on_autoChangedStateChanged);
    connect(m_videoBox, &QComboBox::currentTextChanged, this, &SelectSourceFrame::on_videoSourceCurrentTextChanged);
    connect(m_audioBox, &QComboBox::currentTextChanged, this, &SelectSourceFrame::on_audioSourceCurrentTextChanged);
    connect(m_advancedButton, &QPushButton::clicked, this, &SelectSourceFrame::on_sourceAdvanced);

    m_dialog = new AdvancedSettingsDialog(this);
}

SelectSourceFrame::~SelectSourceFrame() = default;

void SelectSourceFrame::retranslateUI()
{
    m_autoBox->setText(tr("自动切换"));
    m_videoCaption->setText(tr("视频源"));
    m_audioCaption->setText(tr("音频源"));
    m_advancedButton->setText(tr("高级"));
    m_currentSourceField->setText(tr("当前源"));
}

void SelectSourceFrame::setVideoSourceList(const QStringList& list)
{
    if (list.isEmpty())
        return;
    if (m_videoBox->count() > 0)
        m_videoRefillGuard = true;
    m_videoBox->clear();
    m_videoRefillGuard = true;
    m_videoBox->addItems(list);
}

void SelectSourceFrame::setAudioSourceList(const QStringList& list)
{
    if (m_audioBox->count() > 0)
        m_audioRefillGuard = true;
    m_audioBox->clear();
    if (!list.isEmpty())
        m_audioRefillGuard = true;
    m_audioBox->addItems(list);
}

void SelectSourceFrame::setDeviceCapability(DeviceCapability* capability)
{
    m_capability = capability;
    m_lists.setDeviceCapability(capability);
    if (!capability || !capability->m_inputProperty)
        return;
    const inputProperty* input = capability->m_inputProperty;
    m_autoBox->setEnabled(input->AutoSwitchInput);
    const QStringList videoList = m_lists.getVideoSourceList();
    if (!input->ManualSwitchInput) {
        m_videoBox->hide();
        m_currentSourceField->show();
        setVideoSourceList(videoList);
        m_videoBox->setEnabled(false);
        m_videoCaption->setStyleSheet(QString::fromLatin1(kGreyCaptionStyle));
    } else {
        m_videoBox->show();
        m_currentSourceField->hide();
        setVideoSourceList(videoList);
        m_videoBox->setEnabled(true);
        m_videoCaption->setStyleSheet(QString::fromLatin1(kActiveCaptionStyle));
    }
    const bool audio = capability->m_audioInputProperty && capability->m_audioInputProperty->AudioInput;
    m_audioCaption->setVisible(audio);
    m_audioBox->setVisible(audio);
    setAudioSourceList(m_lists.getAudioSourceList());
}

void SelectSourceFrame::setSendEnabled(bool enabled)
{
    m_sendEnabled = enabled;
    m_advancedButton->setEnabled(enabled);
    m_dialog->setWriteEnabled(enabled);
}

bool SelectSourceFrame::mayWrite() const
{
    return m_sendEnabled && m_targetDevice && !m_showingRecord;
}

void SelectSourceFrame::updateManualFlag()
{
    m_manual = m_autoBox->isChecked() ? 0 : 1;
}

void SelectSourceFrame::updateSwitchMode(bool manual, bool noWrite)
{
    m_videoCaption->setEnabled(manual);
    m_videoBox->setEnabled(manual);
    updateManualFlag();
    m_videoCaption->setStyleSheet(QString::fromLatin1(manual ? kActiveCaptionStyle : kGreyCaptionStyle));
    if (!noWrite && mayWrite())
        writeSourceType();
}

void SelectSourceFrame::writeSourceType()
{
    updateManualFlag();
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase({m_targetDevice}, {}, {});
    adapter->setSourceType(m_manual != 0, m_currentCode);
}

void SelectSourceFrame::writeAudioMode(int code)
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase({m_targetDevice}, {}, {});
    adapter->setAudioControlMode(code);
}

void SelectSourceFrame::on_autoChangedStateChanged(int state)
{
    Q_UNUSED(state)
    updateSwitchMode(!m_autoBox->isChecked(), false);
}

void SelectSourceFrame::on_videoSourceCurrentTextChanged(const QString& text)
{
    updateManualFlag();
    m_currentCode = int(m_lists.getVideoSourceMap().value(text, enumVideoSource(0)));
    m_currentName = text;
    emit signal_setCurrentVideoSource(enumVideoSource(m_currentCode));
    if (m_videoRefillGuard) {
        m_videoRefillGuard = false;
        return;
    }
    if (mayWrite())
        writeSourceType();
}

void SelectSourceFrame::on_audioSourceCurrentTextChanged(const QString& text)
{
    if (m_audioRefillGuard) {
        m_audioRefillGuard = false;
        return;
    }
    const int code = m_lists.getAudioSourceMap().value(text, 0);
    if (mayWrite())
        writeAudioMode(code);
}

void SelectSourceFrame::setVideoSourceParam(DevicePropertyData* record)
{
    m_record = record;
    if (!record)
        return;
    m_sourceSection = record->getSourceParam();
    // What the card already holds is shown, not written back to it.
    m_showingRecord = true;
    const int switchMode = m_sourceSection.getFixedSource();
    m_autoBox->setChecked(switchMode == 0);
    updateSwitchMode(switchMode != 0, true);
    m_videoRefillGuard = true;
    selectText(m_videoBox,
               DataListGet::nameOfVideoSource(m_lists.getVideoSourceMap(), m_sourceSection.getCurrentVideoSource()));
    selectText(m_audioBox, DataListGet::nameOfCode(m_lists.getAudioSourceMap(), m_sourceSection.getAudioSource()));
    m_videoRefillGuard = false;
    m_showingRecord = false;
}

void SelectSourceFrame::on_sourceAdvanced()
{
    // The dialog shows and edits a device's record; without one there is nothing to show.
    if (!m_record)
        return;
    if (!m_dialog)
        m_dialog = new AdvancedSettingsDialog(this);
    m_dialog->setDeviceCapability(m_capability);
    m_record->sourceParam().setCurrentVideoSource(
        int(m_lists.getVideoSourceMap().value(m_currentName, enumVideoSource(0))));
    const QStringList sources = m_lists.getVideoSourceList();
    if (!sources.isEmpty())
        m_dialog->setSourceTypeList(sources);
    const QStringList current = m_lists.getCurrentSourceList(m_currentName);
    if (!current.isEmpty())
        m_dialog->setCurrentSourceList(current);
    const QStringList rates = m_lists.getRefreshRateList();
    if (!rates.isEmpty())
        m_dialog->setRefreshRateList(rates);
    const QStringList depths = m_lists.getDataBitList();
    if (!depths.isEmpty())
        m_dialog->setDataBitList(depths);
    const QStringList arrangements = m_lists.getArrangementList(m_currentName);
    if (!arrangements.isEmpty())
        m_dialog->setArrangementList(arrangements);
    const QStringList resolutions = m_lists.getResolutionList();
    if (!resolutions.isEmpty())
        m_dialog->setResolutionList(resolutions);
    m_dialog->setDevicePropertyData(m_record);
    m_dialog->retranslateTexts();
    m_dialog->setCurrentDevice(m_targetDevice);
    if (ModalSeam::exec(m_dialog) != QDialog::Accepted)
        return;
    selectText(m_videoBox, m_dialog->getCurrentSourceText());
}
