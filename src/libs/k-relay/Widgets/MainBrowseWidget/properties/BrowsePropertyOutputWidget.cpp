/*
 * Shows and edits the output settings of one device: a picture offset for DeviceType 0, otherwise
 * splicing, the main picture, the second picture and the source sync. slotCurrentDeviceChange
 * loads the records into the controls, decides which sections show and refits the panel's height;
 * the click slots then write back. Online the edits go to the loaded device's record, and the sync
 * and the second picture's switch-off are also sent as requests; offline they go to the record
 * that currentParas() returns. Finished requests come back through slot_operationResult, which
 * brings the splice box in line with the device's record.
 */
#include "BrowsePropertyOutputWidget.h"
#include "KRelaySnapshot.h"

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "MosaicParas.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PipParas.h"
#include "SpliceShowWidget.h"
#include "controlParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;

namespace {
QLabel* outputSeparator(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return line;
}
} // namespace

BrowsePropertyOutputWidget::BrowsePropertyOutputWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    setFixedWidth(382);
    m_pSpliceBox = new CheckBoxEx(this);
    m_pSplice = new SpliceShowWidget(this);
    m_pSplice->setVisible(false);
    m_pLine1 = outputSeparator(this);
    m_pMain = new OutPutMainScreenWidget(this);
    m_pLine2 = outputSeparator(this);
    m_pSecondBox = new CheckBoxEx(this);
    // At least the design's width, more for a longer caption.
    m_pSecondBox->setMinimumWidth(200);
    m_pSecondBox->setChecked(true);
    m_pSecond = new OutPutSecondScreenWidget(this);
    m_pSecond->setParentPanel(this);
    m_pSecondApply = new PushButtonEx(this);
    m_pSecondApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pSecondApply->setFixedHeight(30);
    m_pSecondApply->setMinimumWidth(80);
    m_pSecondApply->setVisible(false);
    auto* secondApplyRow = new QHBoxLayout;
    secondApplyRow->setContentsMargins(0, 0, 10, 0);
    secondApplyRow->addStretch();
    secondApplyRow->addWidget(m_pSecondApply);
    m_pSyncBox = new CheckBoxEx(this);
    // At least the design's width, more for a longer caption.
    m_pSpliceBox->setMinimumWidth(200);
    m_pSyncBox->setMinimumWidth(200);

    m_pOffsetFrame = new QFrame(this);
    auto* offsetRow = new QHBoxLayout(m_pOffsetFrame);
    offsetRow->setContentsMargins(0, 0, 0, 0);
    offsetRow->setSpacing(10);
    m_pOffsetLabel = new QLabel(m_pOffsetFrame);
    m_pHorOffset = new SpinBoxEx(m_pOffsetFrame);
    m_pVerOffset = new SpinBoxEx(m_pOffsetFrame);
    // Offsets may be negative, so the picture can be shifted both ways on each axis. The range
    // also bounds what slot_offsetApplyClicked can store, since it takes the values straight from
    // these boxes.
    for (SpinBoxEx* s : {m_pHorOffset, m_pVerOffset}) {
        s->setRange(-4096, 4096);
        s->setFixedSize(60, 20);
    }
    m_pOffsetApply = new PushButtonEx(m_pOffsetFrame);
    m_pOffsetApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pOffsetApply->setFixedHeight(30);
    m_pOffsetApply->setMinimumWidth(80);
    offsetRow->addWidget(m_pOffsetLabel);
    offsetRow->addWidget(new QLabel(tr("X"), m_pOffsetFrame));
    offsetRow->addWidget(m_pHorOffset);
    offsetRow->addWidget(new QLabel(tr("Y"), m_pOffsetFrame));
    offsetRow->addWidget(m_pVerOffset);
    offsetRow->addStretch();
    offsetRow->addWidget(m_pOffsetApply);
    // Hidden until a device of DeviceType 0 is loaded.
    m_pOffsetFrame->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(15, 30, 10, 20);
    layout->addWidget(m_pOffsetFrame);
    layout->addWidget(m_pSpliceBox);
    layout->addWidget(m_pSplice);
    layout->addWidget(m_pLine1);
    layout->addWidget(m_pMain);
    layout->addWidget(m_pLine2);
    layout->addWidget(m_pSecondBox);
    layout->addWidget(m_pSecond);
    layout->addLayout(secondApplyRow);
    layout->addWidget(m_pSyncBox);
    layout->addStretch();

    // The boxes are connected through clicked, which setChecked does not emit. Loading a device
    // can therefore set them without writing a record or sending a request; with toggled each load
    // would act like an operator's click.
    connect(m_pSpliceBox, &QAbstractButton::clicked, this, &BrowsePropertyOutputWidget::slot_spliceShowChecked);
    connect(m_pSyncBox, &QAbstractButton::clicked, this, &BrowsePropertyOutputWidget::slot_syncChecked);
    connect(m_pSecondBox, &QAbstractButton::clicked, this, &BrowsePropertyOutputWidget::slot_secondScreenCheckBoxClicked);
    connect(m_pSecondApply, &QPushButton::clicked, this, &BrowsePropertyOutputWidget::slot_secondScreenApplyBtnClicked);
    connect(m_pOffsetApply, &QPushButton::clicked, this, &BrowsePropertyOutputWidget::slot_offsetApplyClicked);
    connect(m_pSplice, &SpliceShowWidget::signals_radioBtnVisible, this, &BrowsePropertyOutputWidget::adjustHeight);
    connect(m_pMain, &OutPutMainScreenWidget::signals_radioBtnClicked, this, &BrowsePropertyOutputWidget::adjustHeight);
    connect(m_pSecond, &OutPutSecondScreenWidget::signals_cutCheckedClicked, this, [this] { m_pSecond->savePipParas(); });
    updateLanguage();
    updateApplyButtonVisible();
    // Without a device there is nothing to edit, so the panel stays disabled until
    // slotCurrentDeviceChange receives a handle with a record. The height is fitted last because
    // it depends on the captions and on which sections show.
    setEnabled(false);
    adjustHeight();
}

BrowsePropertyOutputWidget::~BrowsePropertyOutputWidget() = default;

void BrowsePropertyOutputWidget::updateLanguage()
{
    m_pSpliceBox->setText(tr("拼接带载"));
    m_pSecondBox->setText(tr("副画面"));
    m_pSecondApply->setText(tr("应用"));
    m_pSyncBox->setText(tr("视频源同步"));
    m_pOffsetLabel->setText(tr("画面偏移"));
    m_pOffsetApply->setText(tr("应用"));
    m_pSplice->updateLanguage();
    m_pMain->updateLanguage();
    m_pSecond->updateLanguage();
}

// Reads the online state again for the parts that depend on it. It does not refit the panel's
// height.
void BrowsePropertyOutputWidget::updateApplyButtonVisible()
{
    m_pSplice->updateApplyButtonVisible();
    m_pMain->updateApplyButtonVisible();
    showSecondSection();
}

void BrowsePropertyOutputWidget::saveScreenParas()
{
    m_pSecond->savePipParas();
}

// A missing capability or video description counts as no second picture, so callers need no null
// checks of their own. DeviceType 0 is ruled out even if its description has BChannel set.
bool BrowsePropertyOutputWidget::secondSupported() const
{
    return m_pCapability && m_pCapability->DeviceType != 0 && m_pCapability->m_videoProcessProperty
        && m_pCapability->m_videoProcessProperty->BChannel;
}

// Checked: the second picture's editor; unchecked online: the apply that
// switches it off.
void BrowsePropertyOutputWidget::showSecondSection()
{
    const bool section = secondSupported();
    const bool checked = m_pSecondBox->isChecked();
    m_pSecondBox->setVisible(section);
    m_pSecond->setVisible(section && checked);
    m_pSecondApply->setVisible(section && !checked && isOnline());
}

// The record the controls stand for: the loaded device's when online, the current one's when
// offline. Either can be null, so each caller checks before use.
DeviceSendCardParas* BrowsePropertyOutputWidget::edited() const
{
    return isOnline() ? m_pParas : currentParas();
}

// Needs m_pCapability and the check boxes to be set already, because the splice widget, the second
// editor and its apply button follow the boxes' state. With false each section is hidden whatever
// the device supports, which is how DeviceType 0 is left with its offset row.
void BrowsePropertyOutputWidget::setSectionsVisible(bool visible)
{
    const bool mosaic = visible && m_pCapability && m_pCapability->m_videoProcessProperty
        && m_pCapability->m_videoProcessProperty->Mosaic;
    m_pSpliceBox->setVisible(mosaic);
    m_pSplice->setVisible(mosaic && m_pSpliceBox->isChecked());
    m_pLine1->setVisible(mosaic);
    m_pMain->setVisible(visible);
    const bool second = visible && m_pCapability && m_pCapability->m_videoProcessProperty
        && m_pCapability->m_videoProcessProperty->BChannel;
    m_pLine2->setVisible(second);
    m_pSecondBox->setVisible(second);
    m_pSecond->setVisible(second && m_pSecondBox->isChecked());
    m_pSecondApply->setVisible(second && !m_pSecondBox->isChecked() && isOnline());
    m_pSyncBox->setVisible(visible && m_pCapability && m_pCapability->m_sendProperty
                           && m_pCapability->m_sendProperty->VideoSourceSync);
}

// The inner layouts are invalidated before the outer one, since the outer size hint is built from
// theirs and would otherwise use cached heights of rows just shown or hidden. A hint of 150 gives
// a height of 200, a hint of 640 gives 640.
void BrowsePropertyOutputWidget::adjustHeight()
{
    // The panel fixes its own height from its sections; the scroll area scrolls it.
    for (QWidget* section : {static_cast<QWidget*>(m_pSplice), static_cast<QWidget*>(m_pMain)})
        if (section->layout()) {
            section->layout()->invalidate();
            section->layout()->activate();
        }
    layout()->invalidate();
    layout()->activate();
    setFixedHeight(qMax(200, layout()->totalSizeHint().height()));
}

void BrowsePropertyOutputWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    m_pParas = parasOf(handle);
    // Without a record the panel is disabled and drops its capability, while the controls keep the
    // values they last showed. The slots test m_pParas or the record, so they tolerate this state.
    if (!m_pParas) {
        setEnabled(false);
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_pCapability = m_pParas->getDeviceCapability();
    // This runs on each device change, so the unique connection keeps slot_operationResult from
    // being called several times per result. The hasInstance check avoids asking for the adapter
    // before it exists.
    if (DeviceDataAdapterForKrelay::hasInstance())
        connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply,
                this, &BrowsePropertyOutputWidget::slot_operationResult, Qt::UniqueConnection);
    // Where this yields no output record, the offsets, the splice box and the sync box keep their
    // state, while the second picture's box is cleared.
    DeviceSendCardParas* paras = edited();
    outputParas* out = paras ? paras->getOutputParas() : nullptr;
    if (m_pCapability && m_pCapability->DeviceType == 0) {
        m_pOffsetFrame->setVisible(true);
        setSectionsVisible(false);
        if (out) {
            m_pHorOffset->setValue(out->getHorOffset());
            m_pVerOffset->setValue(out->getVerOffset());
        }
        m_pOffsetApply->setVisible(isOnline());
    } else {
        m_pOffsetFrame->setVisible(false);
        if (out) {
            MosaicParas* mosaic = out->getMosaicParas();
            // A missing splice record counts as not spliced, like mode 0; any other mode checks
            // the box.
            m_pSpliceBox->setChecked(mosaic && mosaic->getMosaicMode() != 0);
            m_pSyncBox->setChecked(out->isSync());
        }
        // Comes after the splice and sync boxes are set because it reads the splice box to decide
        // whether the splice editor shows.
        setSectionsVisible(true);
        outputParas* own = m_pParas->getOutputParas();
        m_pSplice->setMosaicParas(own ? own->getMosaicParas() : nullptr);
        m_pSplice->setAverageMosaic(m_pCapability && m_pCapability->m_videoProcessProperty
                                    && m_pCapability->m_videoProcessProperty->AverageMosaic);
        m_pSplice->refresh();
        m_pMain->setDeviceParas(m_pParas);
        m_pMain->refresh();
        // The second box is set after setSectionsVisible has already read it, so showSecondSection
        // has to run again below to match the editor and the apply button to the new state.
        m_pSecondBox->setChecked(out && out->isShowPipParas());
        m_pSecond->setDeviceParas(paras);
        showSecondSection();
    }
    adjustHeight();
}

void BrowsePropertyOutputWidget::slot_secondScreenCheckBoxClicked()
{
    const bool checked = m_pSecondBox->isChecked();
    showSecondSection();
    adjustHeight();
    if (!m_pParas)
        return;
    // The switch alone is stored; nothing is sent.
    if (!isOnline()) {
        DeviceSendCardParas* current = currentParas();
        outputParas* out = current ? current->getOutputParas() : nullptr;
        if (out && out->getPipParas())
            out->setShowPipParas(out->getPipParas(), checked);
        return;
    }
    // Online the switch is stored while the main screen's source is at most 255. With 256 the
    // section still follows the click, but the record keeps its old switch.
    outputParas* own = m_pParas->getOutputParas();
    const controlParas* control = m_pParas->getControlParas();
    if (own && control && control->getMainScreenSource() <= 255)
        own->setShowPipParas(own, checked);
}

void BrowsePropertyOutputWidget::slot_secondScreenApplyBtnClicked()
{
    outputParas* own = m_pParas && isOnline() ? m_pParas->getOutputParas() : nullptr;
    if (!own)
        return;
    // The controls are saved and the switch is cleared before the request is made, so the snapshot
    // is taken after both writes. Without a second picture record nothing is requested.
    saveScreenParas();
    own->setShowPipParas(own, false);
    if (PipParas* pip = own->getPipParas())
        requestOperation(m_pParas, Tag_SetPipParas, [pip](ST_AdapterSetting& s) { s.m_pPipParas = KRelaySnapshot::snapshot(s, pip); });
}

// The main and the second picture's Apply switch splicing off on the device
// first (the device's record follows): the splice box shows it, also when a
// later step of the chain failed.
void BrowsePropertyOutputWidget::slot_operationResult(ST_OperationRes result)
{
    // Progress reports are skipped because the chain is still running, and other operations do not
    // touch the splicing. Success is not tested: the record decides in either case.
    if (result.m_bInProgress || (result.m_eTag != Tag_SetPipParas && result.m_eTag != Tag_SetScalingParas))
        return;
    // isVisibleTo asks whether the box is shown within this panel, so a result is still taken over
    // while the panel itself is hidden, for example behind another tab.
    if (!isOnline() || !m_pParas || !m_pSpliceBox->isVisibleTo(this))
        return;
    const outputParas* own = m_pParas->getOutputParas();
    const MosaicParas* mosaic = own ? own->getMosaicParas() : nullptr;
    const bool spliced = mosaic && mosaic->getMosaicMode() != 0;
    if (m_pSpliceBox->isChecked() == spliced)
        return;
    // setChecked emits no clicked signal, so the slot is called by hand to show or hide the splice
    // editor and refit the height. With the box checked and the record now at mode 0, spliced is
    // false: the box is cleared and the editor disappears.
    m_pSpliceBox->setChecked(spliced);
    slot_spliceShowChecked(spliced);
}

// Online this changes just the view. Offline the click is stored at once: checking stores the
// editor's division, unchecking sets the mode to 0.
void BrowsePropertyOutputWidget::slot_spliceShowChecked(bool checked)
{
    m_pSplice->setVisible(checked);
    if (!isOnline()) {
        DeviceSendCardParas* current = currentParas();
        MosaicParas* mosaic = current && current->getOutputParas() ? current->getOutputParas()->getMosaicParas() : nullptr;
        if (checked)
            m_pSplice->storeOfflineDivision();
        else if (mosaic)
            mosaic->setMosaicMode(0);
    }
    adjustHeight();
}

void BrowsePropertyOutputWidget::slot_syncChecked(bool checked)
{
    DeviceSendCardParas* paras = edited();
    outputParas* out = paras ? paras->getOutputParas() : nullptr;
    if (!out)
        return;
    // The record is updated before the request goes out. Online, edited() is the same m_pParas the
    // request names, so both concern one device. The field is given by name as a string, so a
    // rename must be carried here by hand.
    writeLocked(out, "Sync", checked);
    if (isOnline())
        requestOperation(m_pParas, Tag_SyncSource, [checked](ST_AdapterSetting& s) { s.m_bValue = checked; });
}

void BrowsePropertyOutputWidget::slot_offsetApplyClicked()
{
    DeviceSendCardParas* paras = edited();
    outputParas* out = paras ? paras->getOutputParas() : nullptr;
    if (!out)
        return;
    writeLocked(out, "HorOffset", m_pHorOffset->value());
    writeLocked(out, "VerOffset", m_pVerOffset->value());
}

} // namespace krelay
