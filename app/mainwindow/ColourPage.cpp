/*
 * Runs the colour page: it builds the stacked panels, hands them the devices, ports and cabinets
 * their commands go to, and shows what the cards hold. A scene change enters through
 * sceneHaveChanged, which first works out the targets and then refills the panels from the
 * adapter's record of the first online cabinet. Panel signals come back to slots that pass values
 * between panels, adjust the page height or start a correction switch. The page owns the port
 * records behind the raw pointers it hands out, so new lists go out before old records are
 * dropped. build() must run before the other methods touch a panel.
 */
#include "ColourPage.h"

#include "AdjustRecvingParam.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CabinetSendTargets.h"
#include "CabinetsAlignmentDialog.h"
#include "CanvasPropertyFrame.h"
#include "ColorAdjustFrame.h"
#include "ColorParamConfig.h"
#include "ColorTempData.h"
#include "ColorTempRGBConfig.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutDialog.h"
#include "ColourGamutWidget.h"
#include "ColourTargets.h"
#include "ComboBoxEx.h"
#include "CustomAdjustBrightness.h"
#include "CustomAdjustGain.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DeviceToolWidget.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "PortInfo.h"
#include "ProgramFolder.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenScene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QVBoxLayout>

#include <array>

namespace {

// A cabinet item of the scene is selected.
bool hasSelectedCabinet(QGraphicsScene* scene)
{
    if (!scene)
        return false;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        // Other kinds of item can be selected as well, so the item type decides, and the first
        // match ends the search.
        if (item->type() == QGraphicsItem::UserType + 2 && item->isSelected())
            return true;
    }
    return false;
}

} // namespace

// Turns a combo row into the state byte sent to the cards: rows 0, 1 and 2 give 0, 1 and 3. An
// index outside 0..2 gives -1, which slot_CorrectionTypeChange uses to drop the choice.
int ColourPage::correctionValue(int index)
{
    static const int values[3] = {0, 1, 3};
    return index >= 0 && index < 3 ? values[index] : -1;
}

// The way back from a card's state to a combo row: 1 gives row 1 and 3 gives row 2. Any other
// state, such as 2 or the -1 of correctionValue, falls to row 0, so the result is always a row the
// combo has.
int ColourPage::correctionIndex(int state)
{
    switch (state) {
    case 1:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

// Creates only the two data holders; the panels stay unbuilt until build(). The host and window
// are kept by reference and must outlive the page.
ColourPage::ColourPage(JobHost& host, Window& window, QWidget* content, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_window(window)
    , m_content(content)
    , m_colorTempData(std::make_unique<ColorTempData>())
    , m_colorTempRgbConfig(std::make_unique<ColorTempRGBConfig>())
{
}

ColourPage::~ColourPage()
{
    // The hook is static and its lambda captures this page, so it has to be cleared before the
    // page is gone; a later gamut run would otherwise call into a destroyed object.
    ColourGamutAccessor::setRunHook({});
}

void ColourPage::loadColorTempData()
{
    ColorTempRGBConfig::loadPrimaries(ProgramFolder::filePath(QStringLiteral("ColorTempData/ColorData.txt")),
                                      m_colorTempData.get());
    ColorTempRGBConfig::loadTable(ProgramFolder::filePath(QStringLiteral("ColorTempData/ColorTRGBMapping.bin")),
                                  m_colorTempRgbConfig.get());
}

// The order matters here: the gamut widget needs m_gamutSpace as its parent, and layoutColorPage
// adds every section by pointer, so all of them must exist by then. The colour temperature data is
// loaded first and handed to the panels as raw pointers, while the page keeps ownership.
void ColourPage::build()
{
    loadColorTempData();
    initColorAdjustFrame();
    initCustomAdjustBrightness();
    initCustomAdjustGain();
    initAdjustRecvingParam();
    initCorrectionTypeRow();
    // Reserved for the colour gamut panel.
    m_gamutSpace = new QWidget(m_content);
    m_gamutSpace->setObjectName(QStringLiteral("ColourGamutSpace"));
    m_gamutSpace->setFixedHeight(m_gamutHeight);
    initColourGamutWidget();
    layoutColorPage();
    m_colorAdjustFrame->setColorTempData(m_colorTempData.get());
    m_colorAdjustFrame->setColorTempRGBConfig(m_colorTempRgbConfig.get());
    m_customAdjustBrightness->setColorTempData(m_colorTempData.get());
    // Both custom panels start hidden; on_notifyIsShowCustomColorTemp shows them when the colour
    // frame asks for it.
    m_customAdjustBrightness->hide();
    m_customAdjustGain->hide();

    // What the cards hold is known again once a panel's send has returned:
    // the panels show it then, also where the send failed (a refresh asked
    // for during the send waited for this).
    ColourTargets::onSendEnd(this, [this] {
        if (ScreenScene* scene = m_host.currentScene())
            refreshColourPanels(scene);
    });

    // Every colour gamut run, of whichever window, holds the monitoring pause.
    auto runs = std::make_shared<int>(0);
    // Runs may overlap, so they are counted and the pause is held once. Two overlapping runs count
    // 0, 1, 2, 1, 0: the hold falls on the step from 0 to 1 and the release on the step from 1 to
    // 0. An end without a start leaves the count at 0 and releases nothing.
    ColourGamutAccessor::setRunHook([this, runs](bool running) {
        if (running && (*runs)++ == 0)
            m_host.monitorPause().hold(MonitorServerPause::Holder::ColourRun);
        else if (!running && *runs > 0 && --*runs == 0)
            m_host.monitorPause().release(MonitorServerPause::Holder::ColourRun);
    });
}

void ColourPage::initColourGamutWidget()
{
    auto* layout = new QVBoxLayout(m_gamutSpace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gamutWidget = new ColourGamutWidget(m_gamutSpace);
    layout->addWidget(m_gamutWidget);
    connect(m_gamutWidget, &ColourGamutWidget::signal_sendColorSwitch, this, &ColourPage::slot_sendColorSwitch);
    connect(m_gamutWidget, &ColourGamutWidget::signal_colourGamutWidgetHeightChanged, this,
            &ColourPage::slot_colourGamutWidgetHeightChanged);
    connect(m_gamutWidget, &ColourGamutWidget::signal_notifyToStatusBar, this, &ColourPage::slot_notifyToStatusBar);
    connect(m_gamutWidget, &ColourGamutWidget::signal_customBtnClicked, this, &ColourPage::slot_customBtnClicked);
}

void ColourPage::slot_sendColorSwitch(bool on)
{
    // The cache update goes to the adapter's targets, which this page sets
    // right before each of its commands: the gamut went to the panel's.
    if (DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance()) {
        // The lists are read back from the gamut widget rather than from m_targetDevices, so the
        // cache changes for exactly the targets that widget holds.
        adapter->setListDeviceBase(m_gamutWidget->deviceList(), m_gamutWidget->portList(),
                                   m_gamutWidget->cabinetList());
        // The adapter's state for a switched-on card is 2, not 1; refreshColourPanels takes any
        // value other than 0 as on.
        adapter->updateColorSwitchState(on ? 2 : 0);
    }
    // The row shows what the cards now hold.
    m_gamutWidget->setColorAdjustSwitch(on);
}

void ColourPage::slot_colourGamutWidgetHeightChanged(int height)
{
    // Offline the gamut section counts as height 0, and a change taken here would make the page
    // grow for a hidden section. Nothing is lost, since applyModeToColourPanels reads
    // panelHeight() afresh when going online.
    if (!m_window.isOnlineMode()) {
        return;
    }
    const int before = m_gamutHeight;
    m_gamutHeight = height;
    m_gamutSpace->setFixedHeight(height);
    // Only the difference is applied, so the other sections need no new sum: with a page of 900, a
    // panel going from 200 to 260 gives 960.
    setContentHeight(m_contentHeight + height - before);
}

void ColourPage::slot_notifyToStatusBar(const QString& text, bool ok)
{
    // The signal carries success while showStatus takes an error flag, hence the negation.
    m_host.showStatus(text, !ok);
}

void ColourPage::slot_customBtnClicked()
{
    // The device list is fetched at the click, so devices added or removed since the page was
    // built are taken into account.
    m_gamutWidget->setScreenDeviceList(m_window.projectDevices());
}

void ColourPage::initColorAdjustFrame()
{
    m_colorAdjustFrame = new ColorAdjustFrame(m_content);
    m_colorAdjustFrame->setFrameShape(QFrame::NoFrame);
    m_colorAdjustFrame->setFixedHeight(ColourAdjustHeight + m_colorAdjustFrame->extraHeight());
    // The frame's own height is worked out anew from extraHeight(), while the page moves by the
    // reported delta. Both must describe the same change, or the page height drifts away from the
    // sum of its sections.
    connect(m_colorAdjustFrame, &ColorAdjustFrame::signal_extraHeightChanged, this, [this](int delta) {
        m_colorAdjustFrame->setFixedHeight(ColourAdjustHeight + m_colorAdjustFrame->extraHeight());
        setContentHeight(m_contentHeight + delta);
    });
    connect(m_colorAdjustFrame, &ColorAdjustFrame::notify_isShowCustomColorTemp, this,
            &ColourPage::on_notifyIsShowCustomColorTemp);
    connect(m_colorAdjustFrame, &ColorAdjustFrame::signal_screenAdjust, this, &ColourPage::on_isScreenAdjust);
    connect(m_colorAdjustFrame, &ColorAdjustFrame::signal_rgbBrightnessValue, this,
            &ColourPage::slot_rgbBrightnessValue);
    connect(m_colorAdjustFrame, &ColorAdjustFrame::signal_notifyToStatusBar, this, &ColourPage::slot_notifyToStatusBar);
}

void ColourPage::initCustomAdjustBrightness()
{
    m_customAdjustBrightness = new CustomAdjustBrightness(m_content);
    m_customAdjustBrightness->setFrameShape(QFrame::NoFrame);
    m_customAdjustBrightness->setFixedHeight(BrightnessPanelHeight);
    // Together with signal_rgbBrightnessValue of the colour frame this forms a two-way link: the
    // frame sends its RGB values here, and this panel sends a temperature back through
    // slot_tempColorValue.
    connect(m_customAdjustBrightness, &CustomAdjustBrightness::signal_tempColorValue, this,
            &ColourPage::slot_tempColorValue);
    connect(m_customAdjustBrightness, &CustomAdjustBrightness::signal_notifyToStatusBar, this,
            &ColourPage::slot_notifyToStatusBar);
}

void ColourPage::initCustomAdjustGain()
{
    m_customAdjustGain = new CustomAdjustGain(m_content);
    m_customAdjustGain->setFrameShape(QFrame::NoFrame);
    m_customAdjustGain->setFixedHeight(GainPanelHeight);
    connect(m_customAdjustGain, &CustomAdjustGain::signal_notifyToStatusBar, this, &ColourPage::slot_notifyToStatusBar);
}

void ColourPage::initAdjustRecvingParam()
{
    m_adjustRecvingParam = new AdjustRecvingParam(m_content);
    m_adjustRecvingParam->setFrameShape(QFrame::NoFrame);
    // This is the height without the level row; slot_crispViewEnabled adds
    // AdjustRecvingParam::LevelRowHeight on top when the crisp view is on.
    m_adjustRecvingParam->setFixedHeight(m_recvParamPanelHeight);
    connect(m_adjustRecvingParam, &AdjustRecvingParam::signal_crispViewEnabled, this,
            &ColourPage::slot_crispViewEnabled);
    connect(m_adjustRecvingParam, &AdjustRecvingParam::signal_notifyToStatusBar, this,
            &ColourPage::slot_notifyToStatusBar);
}

// Builds the separator line and the correction combo. The order in which the three items are added
// is the row order that correctionValue and correctionIndex rely on, so a new or moved item needs
// both of them changed too.
void ColourPage::initCorrectionTypeRow()
{
    QFrame* row = new QFrame(m_content);
    m_correctionRow = row;
    row->setFrameShape(QFrame::NoFrame);
    row->setFixedHeight(m_correctionRowHeight);
    row->setStyleSheet(QStringLiteral("font:SimSun Arial; color:rgb(230,230,230);"));
    m_correctionLabel = new QLabel(row);
    auto* combo = new ComboBoxEx(row, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                 QStringLiteral(":/Resource/Image/combBox/combBox_down.png"));
    m_correctionCombo = combo;
    combo->setFixedSize(67, 32);
    // The row's texts keep the main window's translations.
    combo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_correctEnable.png"),
                        QCoreApplication::translate("MainWindow", "关闭校正"));
    combo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_chromaCorrect.png"),
                        QCoreApplication::translate("MainWindow", "色度校正"));
    combo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_brightness.png"),
                        QCoreApplication::translate("MainWindow", "亮度校正"));
    if (combo->getPListWidget())
        combo->getPListWidget()->setFixedWidth(130);
    // The first row is set before the signal is connected, so this cannot start a switch on the
    // cards.
    combo->setCurrentIndex(0);
    connect(combo, &ComboBoxEx::signal_clickedItem, this, &ColourPage::slot_CorrectionTypeChange);
    auto* line = new QLabel(row);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    auto* lineBox = new QHBoxLayout;
    lineBox->setContentsMargins(0, 24, 20, 8);
    lineBox->addWidget(line);
    auto* choice = new QHBoxLayout;
    choice->setSpacing(16);
    choice->setContentsMargins(24, 0, 0, 0);
    choice->addWidget(m_correctionLabel);
    choice->addWidget(combo);
    choice->addStretch();
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addLayout(lineBox);
    column->addLayout(choice);
    // The label has no text until this call. It also reaches the four panels built before this
    // row, while the gamut widget does not exist yet and is skipped.
    updateLanguage();
}

// Stacks the sections from top to bottom with no vertical margins or spacing, so the page height
// is the plain sum of the visible sections. visibleSectionsHeight depends on this; a margin added
// here has to be added there as well.
void ColourPage::layoutColorPage()
{
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(16, 0, 0, 0);
    column->setSpacing(0);
    // The casts give the list one element type; pointers to different panel classes would not
    // deduce to a single initializer list.
    for (QWidget* section : {static_cast<QWidget*>(m_colorAdjustFrame), static_cast<QWidget*>(m_customAdjustBrightness),
                             static_cast<QWidget*>(m_customAdjustGain), static_cast<QWidget*>(m_adjustRecvingParam),
                             static_cast<QWidget*>(m_correctionRow), m_gamutSpace})
        column->addWidget(section);
    column->addStretch();
}

// Each part is checked because the first call comes from initCorrectionTypeRow, in the middle of
// build(), when not all parts have been created.
void ColourPage::updateLanguage()
{
    if (m_correctionLabel)
        m_correctionLabel->setText(QCoreApplication::translate("MainWindow", "校正类型"));
    if (m_colorAdjustFrame)
        m_colorAdjustFrame->updateLanguage();
    if (m_customAdjustBrightness)
        m_customAdjustBrightness->updateLanguage();
    if (m_customAdjustGain)
        m_customAdjustGain->updateLanguage();
    if (m_adjustRecvingParam)
        m_adjustRecvingParam->updateLanguage();
    if (m_gamutWidget)
        m_gamutWidget->updateLanguage();
}

// Gives raw pointers into m_targetPorts. They are valid only until on_isScreenAdjust replaces
// those records, so the list should be fetched anew for each command and not kept.
QList<PortInfo*> ColourPage::targetPorts() const
{
    QList<PortInfo*> ports;
    for (const auto& port : m_targetPorts)
        ports.append(port.get());
    return ports;
}

// ---- heights -------------------------------------------------------------------

void ColourPage::setContentHeight(int height)
{
    // m_contentHeight is the base to which the slots add their differences, so a page height set
    // past this method would make the next difference start from a stale value.
    m_contentHeight = height;
    m_content->setFixedSize(m_window.colourPageWidth(), height);
}

// Sums the sections anew instead of adding a difference. It asks isHidden() rather than
// isVisible(), because a panel that is not hidden itself still reports itself invisible while a
// parent, such as the page, is not shown.
int ColourPage::visibleSectionsHeight() const
{
    int height = ColourAdjustHeight + m_colorAdjustFrame->extraHeight();
    if (!m_customAdjustBrightness->isHidden())
        height += BrightnessPanelHeight;
    if (!m_customAdjustGain->isHidden())
        height += GainPanelHeight;
    if (!m_adjustRecvingParam->isHidden())
        height += m_adjustRecvingParam->height();
    // These two heights are set to 0 offline, so they drop out of the sum without a check of the
    // mode.
    return height + m_correctionRowHeight + m_gamutHeight;
}

void ColourPage::on_notifyIsShowCustomColorTemp(bool show)
{
    m_customColorTempShown = show;
    m_customAdjustBrightness->setVisible(show);
    // The gain panel needs three things at once: the custom section open, a chip that supports
    // gain as last found by showCabinetParameters, and online mode. The visibility is set before
    // the sum below, which reads it.
    m_customAdjustGain->setVisible(show && m_gainSupported && m_window.isOnlineMode());
    setContentHeight(visibleSectionsHeight());
}

void ColourPage::slot_crispViewEnabled(bool enabled)
{
    if (!m_adjustRecvingParam)
        return;
    const int height = m_recvParamPanelHeight + (enabled ? AdjustRecvingParam::LevelRowHeight : 0);
    // Nothing to do when the panel already has this height both as its limit and in fact; without
    // this check a repeated signal would set the same size again.
    if (height == m_adjustRecvingParam->height() && m_adjustRecvingParam->minimumHeight() == height)
        return;
    // minimumHeight() is what setFixedHeight set last, so the difference does not depend on
    // whether the layout has run in between.
    const int before = m_adjustRecvingParam->minimumHeight();
    m_adjustRecvingParam->setFixedHeight(height);
    // A hidden panel takes its new height but leaves the page alone, since it occupies no room
    // there.
    if (!m_adjustRecvingParam->isHidden())
        setContentHeight(m_contentHeight + height - before);
}

// Offline the page keeps only the colour temperature section; online the
// receiving-card options, the correction row and the gamut section come
// back with their heights.
void ColourPage::applyModeToColourPanels(bool online)
{
    m_adjustRecvingParam->setOnline(online);
    m_colorAdjustFrame->setOnline(online);
    m_customAdjustBrightness->setOnline(online);
    m_customAdjustGain->setOnline(online);
    m_colorAdjustFrame->show();
    m_customAdjustBrightness->hide();
    m_customAdjustGain->hide();
    m_adjustRecvingParam->setVisible(online);
    m_correctionRow->setVisible(online);
    m_gamutSpace->setVisible(online);
    m_colorAdjustFrame->showColorTempControls(online);
    const int base = ColourAdjustHeight + m_colorAdjustFrame->extraHeight();
    if (online) {
        // Picks up any height change of the gamut panel that slot_colourGamutWidgetHeightChanged
        // ignored while offline.
        m_gamutHeight = m_gamutWidget->panelHeight();
        m_gamutSpace->setFixedHeight(m_gamutHeight);
        m_recvParamPanelHeight = RecvParamPanelHeight;
        m_correctionRowHeight = CorrectionRowHeight;
        m_adjustRecvingParam->setFixedHeight(
            RecvParamPanelHeight
            + (m_adjustRecvingParam->crispViewBox()->isChecked() ? AdjustRecvingParam::LevelRowHeight : 0));
        setContentHeight(base + m_gamutHeight + RecvParamPanelHeight + CorrectionRowHeight);
        // The panels only now take the screen's adjustment mode.
        if (ScreenScene* scene = m_host.currentScene())
            sceneHaveChanged(scene);
    } else {
        m_colorAdjustFrame->lockScreenAdjust();
        // The height members go to 0 along with hiding the sections, so that later sums and
        // differences count these sections as absent.
        m_gamutHeight = 0;
        m_recvParamPanelHeight = 0;
        m_correctionRowHeight = 0;
        setContentHeight(base);
    }
}

// ---- values between the panels -------------------------------------------------

void ColourPage::slot_rgbBrightnessValue(int red, int green, int blue)
{
    // The values go into the panel first and are then noted as the user's own, because
    // on_isScreenAdjust later stores the user's values into the screen's record.
    m_customAdjustBrightness->setBrightnessValues(red, green, blue);
    m_customAdjustBrightness->noteUserValues();
}

void ColourPage::slot_tempColorValue(int kelvin)
{
    // The temperature of the white the cards now hold, by the same rule as a
    // card read back shows it, so that the box does not change again with the
    // next refresh.
    const CustomAdjustBrightness* rgb = m_customAdjustBrightness;
    m_colorAdjustFrame->setColorTempValue(m_colorAdjustFrame->colorTempOfRgb(
        rgb->redValue(), rgb->greenValue(), rgb->blueValue(), m_colorAdjustFrame->colorTempValue(), kelvin));
}

// ---- correction type -----------------------------------------------------------

void ColourPage::slot_CorrectionTypeChange(int index)
{
    // Only rows 0..2 go on, so applyCorrectionType can count on a valid state byte.
    if (correctionValue(index) < 0)
        return;
    applyCorrectionType(index);
}

// Starts a correction switch for the current targets and returns; the outcome arrives in
// slot_completedCabinetCorrectionOn. Until then m_correctionType keeps the old state, which is
// what the combo falls back to after a refusal or a failure.
void ColourPage::applyCorrectionType(int index)
{
    if (m_correctionSwitching) {
        // One switch at a time; the combo goes back to what the cards hold.
        const QSignalBlocker blocker(m_correctionCombo);
        m_correctionCombo->setCurrentIndex(correctionIndex(m_correctionType));
        m_host.showStatus(tr("正在切换校正类型，请稍候。"), true);
        return;
    }
    ScannerCardFileAccessor* accessor = m_window.scannerCardFileAccessor();
    if (!accessor)
        return;
    // This line runs with every switch, and the accessor may be the same one each time. The unique
    // connection keeps the slot from being called several times for one answer.
    connect(accessor, QOverload<void*, bool>::of(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn), this,
            &ColourPage::slot_completedCabinetCorrectionOn, Qt::UniqueConnection);
    // The accessor is shared with other actions of the window, so its device list and targets are
    // set anew immediately before the command.
    accessor->setDeviceList(m_window.projectDevices());
    accessor->setListDeviceBase(m_targetDevices, targetPorts(), m_targetCabinets);
    // The flag, the pending value and the pause are in place before the command starts. An answer
    // signalled from inside changeCorrectionType would otherwise find the flag clear and be
    // dropped, and the flag set afterwards would block further switches.
    m_correctionSwitching = true;
    setProperty("pendingCorrection", correctionValue(index));
    m_host.monitorPause().hold(MonitorServerPause::Holder::CorrectionSwitch);
    // A refusal is reported through the signal as well.
    accessor->changeCorrectionType(QByteArray(1, char(correctionValue(index))));
}

// Ends the flag and the monitoring pause together, as the counterpart of the two steps in
// applyCorrectionType. Clearing only one would either block later switches or leave monitoring
// paused.
void ColourPage::releaseCorrectionPause()
{
    m_correctionSwitching = false;
    m_host.monitorPause().release(MonitorServerPause::Holder::CorrectionSwitch);
}

// Takes the accessor's answer. The connection outlives the switch, so an answer that arrives while
// this page has no switch running is ignored. On success from state 0 to a pending 3,
// m_correctionType becomes 3 and the combo shows row 2.
void ColourPage::slot_completedCabinetCorrectionOn(void* sender, bool ok)
{
    Q_UNUSED(sender)
    if (!m_correctionSwitching)
        return;
    const int pending = property("pendingCorrection").toInt();
    releaseCorrectionPause();
    if (ok) {
        m_correctionType = pending;
        if (DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance())
            adapter->updateCorrectionState(m_correctionType);
        // A choice turned down meanwhile set the combo back to the old type.
        const QSignalBlocker blocker(m_correctionCombo);
        m_correctionCombo->setCurrentIndex(correctionIndex(m_correctionType));
        m_host.showStatus(QCoreApplication::translate("MainWindow", "切换校正类型成功！"), false);
        return;
    }
    // The cards keep what they held; so does the combo.
    const QSignalBlocker blocker(m_correctionCombo);
    m_correctionCombo->setCurrentIndex(correctionIndex(m_correctionType));
    m_host.showStatus(QCoreApplication::translate("MainWindow", "切换校正类型失败！"), true);
}

// ---- targets -------------------------------------------------------------------

void ColourPage::setColourTargets(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                                  const QList<CabinetInfo*>& cabinets)
{
    m_colorAdjustFrame->setDeviceList(devices);
    m_colorAdjustFrame->setPortList(ports);
    m_colorAdjustFrame->setCabinetList(cabinets);
    m_customAdjustBrightness->setDeviceList(devices);
    m_customAdjustBrightness->setPortList(ports);
    m_customAdjustBrightness->setCabinetList(cabinets);
    m_customAdjustGain->setDeviceList(devices);
    m_customAdjustGain->setPortList(ports);
    m_customAdjustGain->setCabinetList(cabinets);
    m_adjustRecvingParam->setDeviceList(devices);
    m_adjustRecvingParam->setPortList(ports);
    m_adjustRecvingParam->setCabinetList(cabinets);
    m_gamutWidget->setDeviceList(devices);
    m_gamutWidget->setPortList(ports);
    m_gamutWidget->setCabinetList(cabinets);
    // The adapter and the card accessor are given these targets right before
    // each command of this page; setting them here would redirect a run of
    // another window (a screen send) that is under way.
}

// Works out the targets of the page's commands and hands them to every panel. For the whole screen
// the window groups the cabinets into devices, ports and single cabinets; otherwise the selected
// cabinets are targets one by one. Without a scene all lists are empty, which also clears the
// former targets from the panels.
void ColourPage::on_isScreenAdjust(bool wholeScreen, bool lock)
{
    ScreenScene* scene = m_host.currentScene();
    CabinetSendTargets targets;
    // The scene's selection is walked once for both target sets.
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (scene) {
        if (wholeScreen)
            targets = m_window.getCabinetSendTargets(scene->getAllCabinetInfos(), DeviceDataAdapter::getInstance());
        else
            targets.cabinets = selected;
    }
    {
        // Checking the box would report back here and work out the same targets twice.
        const QSignalBlocker blocker(m_colorAdjustFrame);
        m_colorAdjustFrame->setScreenAdjust(wholeScreen, lock);
    }
    // The new ports are handed on before the old ones go.
    setColourTargets(targets.devices, targets.ports(), targets.cabinets);
    m_targetDevices = targets.devices;
    m_targetCabinets = targets.cabinets;
    // The move hands over the records without moving the PortInfo objects themselves, so the
    // pointers given to the panels above stay valid. The former records end here, when no panel is
    // pointing to them any more.
    m_targetPorts = std::move(targets.portRecords);
    // Until a just-opened project's colour parameters went out with a screen
    // send, what the user set on the panels joins the screen's record (the
    // record is what that send sends). Only the user's values: the panels
    // also show what the cards read back, which would overwrite the
    // project's values.
    if (m_window.colourParamsPending()) {
        m_colorAdjustFrame->storeColorParams();
        m_customAdjustBrightness->storeColorParams();
    }
    // The cabinet pane follows the selection in either case: its commands
    // would otherwise go to what was selected before.
    updateCabinetPanelTargets(selected);
}

// With cabinets selected, the user's choice in the whole-screen box stands and stays open to
// change. With none selected only the whole screen can be meant, so the box is set and locked.
void ColourPage::updateScreenAdjustMode(ScreenScene* scene)
{
    if (hasSelectedCabinet(scene))
        on_isScreenAdjust(m_colorAdjustFrame->isScreenAdjust(), false);
    else
        on_isScreenAdjust(true, true);
}

void ColourPage::sceneHaveChanged(ScreenScene* scene)
{
    // Only the scene on display drives the page; a change reported by another screen would show
    // its values over the targets of this one.
    if (!scene || scene != m_host.currentScene())
        return;
    // Targets come first and values second, so the panels already point at the new cabinets when
    // they are filled.
    updateScreenAdjustMode(scene);
    refreshColourPanels(scene);
}

// Whole devices and whole ports of the selection become device and port
// targets; the rest stay single cabinets. One pass over the screen's
// cabinets and two over the selection, each cabinet's group found by its
// device's fields (mostly the group of the cabinet before), keep it linear
// in the number of cabinets.
void ColourPage::updateCabinetPanelTargets()
{
    // For callers that do not have the selection at hand; on_isScreenAdjust passes its own list
    // and saves a second walk over the scene.
    ScreenScene* scene = m_host.currentScene();
    updateCabinetPanelTargets(scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>());
}

namespace {
// A device as the targets tell devices apart: port name, index, model.
struct DeviceId
{
    QString port;
    int id = 0;
    int model = 0;

    explicit DeviceId(const DeviceBaseInfo* device)
        : port(device->getCommPortName())
        , id(int(device->getDeviceID()))
        , model(device->getDevModelID())
    {
    }
    // Compares against a device without building a DeviceId first. The integers are checked before
    // the port name, so most differing devices need no string comparison.
    bool is(const DeviceBaseInfo* device) const
    {
        return id == int(device->getDeviceID()) && model == device->getDevModelID()
               && port == device->getCommPortName();
    }
    bool operator==(const DeviceId& other) const
    {
        return id == other.id && model == other.model && port == other.port;
    }
};

// Lets DeviceId serve as a key in QHash and QSet. Different devices may share a hash: index 2 with
// model 5 and index 1 with model 36 both give 67 before the port name is mixed in. operator== then
// tells them apart.
uint qHash(const DeviceId& key, uint seed = 0)
{
    return ::qHash(key.port, seed) ^ uint(key.id * 31 + key.model);
}

// The cabinets of one device on the screen, by output port (signed, as the
// cabinets keep it: index port + 128).
struct DeviceGroup
{
    explicit DeviceGroup(const DeviceBaseInfo* device) : id(device) {}
    DeviceId id;
    // Counts of all the device's cabinets on the screen and of the selected ones among them; the
    // device is fully selected when the two are equal.
    int cabinets = 0;
    int selected = 0;
    bool whole = false;
    // Indexed by port + 128, so that -128..127 maps to 0..255: port 0 is at 128 and port 3 at 131.
    // An unwired cabinet's 0xFF reads as -1 and lands at 127, below every real port, and so never
    // makes up a whole port.
    std::array<int, 256> portCabinets{};
    std::array<int, 256> portSelected{};
    std::array<bool, 256> wholePort{};
};

class DeviceGroups
{
public:
    // Looks first at the group found last, since neighbouring cabinets mostly share a device, and
    // only then builds a key for the hash. With add false an unknown device gives null and creates
    // nothing. The device must not be null.
    DeviceGroup* find(const DeviceBaseInfo* device, bool add)
    {
        if (m_last && m_last->id.is(device))
            return m_last;
        const DeviceId key(device);
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd())
            return m_last = m_groups[*found].get();
        if (!add)
            return nullptr;
        // The size before push_back is the position the new group will get, so this line has to
        // come first.
        m_index.insert(key, int(m_groups.size()));
        m_groups.push_back(std::make_unique<DeviceGroup>(device));
        return m_last = m_groups.back().get();
    }

private:
    // Held through pointers so that a group stays at its address when the vector grows; m_last and
    // the pointers returned by find depend on that.
    std::vector<std::unique_ptr<DeviceGroup>> m_groups;
    QHash<DeviceId, int> m_index;
    DeviceGroup* m_last = nullptr;
};
} // namespace

// Covers the selection with as few targets as possible. Say a device has 4 cabinets on port 0 and
// 4 on port 1, and all of port 0 and two of port 1 are selected: the result is a port target for
// port 0 and two single cabinets. Without a scene the pane gets empty lists.
void ColourPage::updateCabinetPanelTargets(const QList<CabinetInfo*>& selected)
{
    ScreenScene* scene = m_host.currentScene();
    CabinetPropertyFrame* pane = m_window.cabinetPane();
    if (!pane)
        return;
    QList<DeviceBaseInfo*> devices;
    std::vector<std::unique_ptr<PortInfo>> ports;
    QList<CabinetInfo*> cabinets;
    if (scene) {
        DeviceGroups groups;
        for (CabinetControl* item : scene->cabinetsInScene()) {
            CabinetInfo* cabinet = item->getCabinetInfo();
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            // Every device with a cabinet on this screen gets its group here, so a group always
            // counts at least one cabinet. The later passes only look groups up.
            DeviceGroup* group = groups.find(device, true);
            ++group->cabinets;
            ++group->portCabinets[std::size_t(int(cabinet->getUnPortID()) + 128)];
        }
        int withoutDevice = 0;
        for (CabinetInfo* cabinet : selected) {
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            // Selected cabinets without a device, and null entries, are counted because they can
            // never be a target; the checks further down need their number.
            withoutDevice += device ? 0 : 1;
            DeviceGroup* group = device ? groups.find(device, false) : nullptr;
            if (!group)
                continue;
            ++group->selected;
            ++group->portSelected[std::size_t(int(cabinet->getUnPortID()) + 128)];
        }
        // Devices that also stand on another screen. A device target would reach the cabinets
        // there too, so such a device is never taken as a whole, even with all its cabinets here
        // selected.
        QSet<DeviceId> elsewhere;
        for (SceneView* view : m_host.sceneViews()) {
            ScreenScene* other = view ? view->getScreenScene() : nullptr;
            if (!other || other == scene)
                continue;
            for (DeviceControl* control : other->getDeviceControls()) {
                if (control && control->getDeviceInfo())
                    elsewhere.insert(DeviceId(control->getDeviceInfo()));
            }
        }
        // The selected cabinets that a device or port target covers.
        int covered = 0;
        for (DeviceBaseInfo* device : m_window.projectDevices()) {
            DeviceGroup* group = groups.find(device, false);
            // A device with no cabinet on this screen has no group. One already taken whole is
            // passed over, so an equal entry in the project's list adds no second target and no
            // second count.
            if (!group || group->whole)
                continue;
            if (group->selected == group->cabinets && !elsewhere.contains(group->id)) {
                devices.append(device);
                group->whole = true;
                covered += group->selected;
                continue;
            }
            // Ports beyond the cabinets' signed range hold none of them.
            for (int p = 0; p < qMin(int(device->getPortCount()), 128); ++p) {
                const std::size_t at = std::size_t(p + 128);
                // An empty port is skipped explicitly, because 0 selected of 0 cabinets would
                // otherwise look like a fully selected port. The last condition keeps an equal
                // device entry from adding the same port twice.
                if (group->portCabinets[at] == 0 || group->portSelected[at] != group->portCabinets[at]
                    || group->wholePort[at])
                    continue;
                group->wholePort[at] = true;
                covered += group->portSelected[at];
                ports.emplace_back(std::make_unique<PortInfo>(device->getDevModelID(), device->getCommPortName(),
                                                              device->getDeviceID(), device->isHasChildPort(),
                                                              device->getPortCount(), quint8(p)));
            }
        }
        // Nothing covered: the selection as it stands; all covered: none.
        if (covered == 0 && withoutDevice == 0)
            cabinets = selected;
        for (CabinetInfo* cabinet : selected) {
            // The selection was already taken over as it stands, and going on would append every
            // cabinet a second time.
            if (covered == 0 && withoutDevice == 0)
                break;
            // Every selected cabinet is either covered or without a device, so none is left over.
            // With 10 selected, 6 covered and 1 without a device, 3 remain and the loop runs on.
            if (covered + withoutDevice == selected.size())
                break;
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            const DeviceGroup* group = groups.find(device, false);
            // Leaves out a cabinet that a device or port target already reaches, so that it does
            // not get the command twice.
            if (group
                && (group->whole || group->wholePort[std::size_t(int(cabinet->getUnPortID()) + 128)]))
                continue;
            cabinets.append(cabinet);
        }
    }
    QList<PortInfo*> portList;
    for (const auto& port : ports)
        portList.append(port.get());
    pane->setDeviceList(devices);
    pane->setPortList(portList);
    pane->setCabinetList(cabinets);
    // The pane has the new ports by now, so replacing the former records leaves it no dangling
    // pointer. The objects keep their addresses through the move.
    m_paneTargetPorts = std::move(ports);
}

// Fills the panels from the adapter's records of one representative cabinet, the first online one
// of the selection, or of the whole screen when nothing is selected. Without an online cabinet, an
// adapter or a record, the parameter panels keep what they show.
void ColourPage::refreshColourPanels(ScreenScene* scene)
{
    if (!scene)
        return;
    // During a panel's send the records lag behind the cards; the end of
    // the send shows them.
    if (ColourTargets::isSending())
        return;
    const QList<CabinetInfo*> selected = scene->getSelectedCabinetInfos();
    // Alignment compares cabinets with each other, so its buttons need at least two selected.
    if (m_window.alignmentDialog())
        m_window.alignmentDialog()->setButtonsEnabled(selected.size() > 1);
    const QList<CabinetInfo*> shown = selected.isEmpty() ? scene->getAllCabinetInfos() : selected;
    // The gamut dialog reads back the first online cabinet of these.
    m_gamutWidget->setScreenCabinetList(shown);
    CabinetInfo* online = ColourGamutDialog::firstOnlineCabinet(shown);
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    DevicePropertyData* record = nullptr;
    if (online && adapter)
        adapter->getDevicePropertyData(online->getDeviceInfo(), record);
    if (!record)
        return;
    // One device's record holds the parameters of many cards; the key made from output port and
    // card index picks the one of this cabinet.
    const QString key = adapter->getCabinetKey(online->getUnPortID(), online->getUnConnectID());
    showCabinetParameters(*record, key);
    if (!record->getScanBoardParams().contains(key))
        return;
    const ScanBoardParam param = record->getScanBoardParam(key);
    // The slot is taken off while the combo takes the state read back, so that showing a value
    // cannot start a switch on the cards.
    disconnect(m_correctionCombo, &ComboBoxEx::signal_clickedItem, this, &ColourPage::slot_CorrectionTypeChange);
    m_correctionCombo->setCurrentIndex(correctionIndex(param.getCalibrationState()));
    connect(m_correctionCombo, &ComboBoxEx::signal_clickedItem, this, &ColourPage::slot_CorrectionTypeChange);
    // During a switch the remembered type must stay at the state from before it, since that is
    // what a failure restores. Otherwise the state is passed through both conversions, so an
    // unknown state is remembered as 0, matching the row shown.
    if (!m_correctionSwitching)
        m_correctionType = correctionValue(correctionIndex(param.getCalibrationState()));
    m_gamutWidget->setColorAdjustSwitch(param.getColorSwitch() != 0);
}

// Shows one card's values and decides by its chip whether the gain panel belongs on the page,
// which also changes the page height. The first two panels are called even if the record lacks the
// key; the gain decision needs the card's parameters and is left as it was.
void ColourPage::showCabinetParameters(const DevicePropertyData& record, const QString& key)
{
    m_colorAdjustFrame->showScanBoardParam(key, record);
    m_customAdjustBrightness->showScanBoardParam(key, record);
    // Without the card's parameters there is nothing to decide the gain by.
    if (!record.getScanBoardParams().contains(key))
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    const bool gain = adapter && adapter->isChipSupportGain(record.getScanBoardParam(key).getChipType());
    const int base = ColourAdjustHeight + m_colorAdjustFrame->extraHeight();
    // The height of the sections below the custom panels, taken as they currently are, including a
    // level row opened in the receiving-card panel.
    const int rest = m_adjustRecvingParam->height() + m_correctionRowHeight + m_gamutHeight;
    if (gain) {
        // Remembered beyond this call, because on_notifyIsShowCustomColorTemp decides on the gain
        // panel later without a card at hand.
        m_gainSupported = true;
        m_customAdjustGain->showScanBoardParam(key, record);
        if (m_customColorTempShown) {
            if (m_window.isOnlineMode()) {
                m_customAdjustGain->show();
                setContentHeight(base + BrightnessPanelHeight + GainPanelHeight + rest);
            } else {
                m_customAdjustGain->hide();
                setContentHeight(base + BrightnessPanelHeight);
            }
        }
    } else {
        m_gainSupported = false;
        m_customAdjustGain->hide();
        setContentHeight(base + BrightnessPanelHeight + rest);
    }
}

// ---- per-screen colour records ---------------------------------------------------

void ColourPage::shareColorParamConfig()
{
    // Makes sure the window has its colour records and then gives the same object to the colour
    // frame, the brightness panel and the device tools, so that they all read and write one set.
    m_window.makeColourParams();
    ScreenColorParamConfig* config = m_window.colourParams();
    if (!config)
        return;
    if (config->objectName().isEmpty())
        config->setObjectName(QStringLiteral("ScreenColorParamConfig"));
    m_colorAdjustFrame->setScreenColorParamConfig(config);
    m_customAdjustBrightness->setScreenColorParamConfig(config);
    if (m_window.deviceTools())
        m_window.deviceTools()->setScreenColorParamConfig(config);
}

namespace {
// A screen without a name of its own goes by its tab's text. Creating and looking up records both
// use this rule, and they must agree for the match by name in syncScreenColorParams to work.
QString screenNameOf(ScreenScene* scene, const QString& tabText)
{
    const QString name = scene->getScreenName();
    return name.isEmpty() ? tabText : name;
}
} // namespace

// Adds a colour record for the current screen unless one with its UUID exists, so repeated calls
// do not pile up duplicates.
void ColourPage::addScreenColorParams()
{
    shareColorParamConfig();
    ScreenScene* scene = m_host.currentScene();
    if (!scene || !m_window.colourParams())
        return;
    const QString id = scene->getUuid().toString();
    for (const ColorParamConfig* record : m_window.colourParams()->getColorParams()) {
        if (record && record->screenUuid() == id)
            return;
    }
    auto* record = new ColorParamConfig;
    record->setGlobalBrightness(0);
    record->setGamma(0);
    record->setScreenName(screenNameOf(scene, m_window.currentScreenTabText()));
    record->setScreenUuid(id);
    m_window.colourParams()->addColorParam(record);
}

// Ties the current screen to its colour record in three steps: by UUID, then by name among records
// without a UUID, and last by adding a new one. The UUID comes first because it survives a
// renaming, and the matched record then takes the new name.
void ColourPage::syncScreenColorParams(bool refreshGamut)
{
    ScreenScene* scene = m_host.currentScene();
    if (!scene)
        return;
    const QString name = screenNameOf(scene, m_window.currentScreenTabText());
    if (m_window.canvasPane())
        m_window.canvasPane()->setScreenName(name);
    if (refreshGamut && m_gamutWidget) {
        // The name is set before the list is loaded, so the loading already runs under the current
        // screen's name.
        m_gamutWidget->setScreenName(name);
        m_gamutWidget->loadGamutList();
    }
    shareColorParamConfig();
    const QString id = scene->getUuid().toString();
    bool found = false;
    for (ColorParamConfig* record : m_window.colourParams()->getColorParams()) {
        if (record && record->screenUuid() == id) {
            record->setScreenName(name);
            found = true;
            break;
        }
    }
    // A record read from a project is keyed by its screen's name; a screen
    // without a name of its own went under its tab's text.
    for (ColorParamConfig* record : m_window.colourParams()->getColorParams()) {
        // Ends the pass after the first match, so of several records with the same name only one
        // is bound. It also skips the pass entirely when the UUID was found above.
        if (found)
            break;
        if (record && record->screenUuid().isEmpty() && record->getScreenName() == name) {
            // From here on the record is found by UUID, and a later change of the screen's name no
            // longer matters. Requiring an empty UUID above keeps a screen from taking over the
            // record of another one with the same name.
            record->setScreenUuid(id);
            found = true;
        }
    }
    if (!found)
        addScreenColorParams();
    // The UUID goes to the panels last, when the shared records already contain an entry for it.
    m_colorAdjustFrame->setScreenUuid(id);
    m_customAdjustBrightness->setScreenUuid(id);
    if (m_window.deviceTools())
        m_window.deviceTools()->setScreenUuid(id);
}
