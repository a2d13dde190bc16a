// The results of the device data adapter's operations: their status-bar
// report, the two halves of a solidify, and the colour values and cabinet
// base information that follow the software space of a screen send.

#include "MainWindow.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "ColorParamConfig.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "PortInfo.h"
#include "ResultDataOfDevice.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenScene.h"

#include <QTimer>

namespace {

// The rows of the operation table; the first flag set decides.
struct OperationRow
{
    int flag; // ResultOperationFlags index, -1 for the colour temperature
    const char* text;
};

// The position in this table is an operation's identity: operationRowOf returns index + 1, and the
// Row constants below repeat some of those numbers by hand. A row inserted or moved in the middle
// shifts all that follow, so those constants must change with it. Order also decides when several
// flags are set: a result carrying both save flags is reported as row 19, since the sender row
// stands before the scanner row.
constexpr OperationRow OperationRows[] = {
    {ResultOperationFlags::EdidWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "发送EDID")},
    {ResultOperationFlags::SourceTypeSetIndex, QT_TRANSLATE_NOOP("MainWindow", "切换源")},
    {ResultOperationFlags::AudioControlSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置音频源")},
    {ResultOperationFlags::HueSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置色调")},
    {ResultOperationFlags::SaturationSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置饱和度")},
    {ResultOperationFlags::ContrastSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置对比度")},
    {ResultOperationFlags::ScalingWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置截取缩放")},
    {ResultOperationFlags::DeviceInfoReadIndex, QT_TRANSLATE_NOOP("MainWindow", "读取发送卡参数")},
    {ResultOperationFlags::EdidReadIndex, QT_TRANSLATE_NOOP("MainWindow", "读取EDID")},
    {ResultOperationFlags::DviOffsetXWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置DVI偏移X")},
    {ResultOperationFlags::DviOffsetYWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置DVI偏移Y")},
    {ResultOperationFlags::GlobalBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置全局亮度")},
    {ResultOperationFlags::RedBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置红色亮度")},
    {ResultOperationFlags::GreenBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置绿色亮度")},
    {ResultOperationFlags::BlueBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置蓝色亮度")},
    {ResultOperationFlags::GainWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置电流增益")},
    {ResultOperationFlags::GammaWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置Gamma")},
    {17, QT_TRANSLATE_NOOP("MainWindow", "设置读取接收卡参数")},
    {ResultOperationFlags::SenderParamsSavedIndex, QT_TRANSLATE_NOOP("MainWindow", "设置发送卡保存命令")},
    {ResultOperationFlags::ScannerParamsSavedIndex, QT_TRANSLATE_NOOP("MainWindow", "设置接收卡保存命令")},
    {ResultOperationFlags::SelfTestWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置测试画面")},
    {ResultOperationFlags::MappingWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置Mapping")},
    {ResultOperationFlags::BitModeWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置18位模式")},
    {ResultOperationFlags::CrispViewWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置CrispView")},
    {-1, QT_TRANSLATE_NOOP("MainWindow", "设置色温")},
};
// The row count follows the table, so the search loop and the range check in operationSourceText
// need no edit when a row is added.
constexpr int RowCount = int(sizeof(OperationRows) / sizeof(OperationRows[0]));

// Rows (1-based) with a role of their own.
enum Row {
    // Each value is the table index plus one: the source switch is at index 1, hence 2.
    RowSwitchSource = 2,
    RowDviOffsetX = 10,
    RowDviOffsetY = 11,
    RowGlobal = 12,
    RowRed = 13,
    RowGreen = 14,
    RowBlue = 15,
    RowGamma = 17,
    RowSendCardSave = 19,
    RowReceivingCardSave = 20,
};

// The colour step of a row, -1 for none.
int colourStepOfRow(int row)
{
    // These numbers are the step values that sendColorParam switches on and m_colorStepAwaited
    // holds, so the two switches must agree.
    switch (row) {
    case RowGlobal:
        return 0;
    case RowRed:
        return 1;
    case RowGreen:
        return 2;
    case RowBlue:
        return 3;
    case RowGamma:
        return 4;
    default:
        return -1;
    }
}

// Four seconds, waited only after a successful solidify.
constexpr int SolidifyWaitMs = 4000;
// Two minutes for both saves together; the timer is started once, before the save command.
constexpr int SolidifyTimeoutMs = 120000;

} // namespace

// Gives the 1-based row of the first match, or 0 when no row matches, so callers must subtract one
// before indexing the table.
int MainWindow::operationRowOf(const ResultOperationFlags& flags)
{
    for (int row = 0; row < RowCount; ++row) {
        const int flag = OperationRows[row].flag;
        // The colour temperature has no single flag: its row matches only when all four of its
        // written flags are set. One of them missing leaves the result at row 0.
        if (flag >= 0 ? flags.at(flag)
                      : flags.colorTempRedWritten && flags.colorTempVRedWritten && flags.colorTempGreenWritten
                            && flags.colorTempBlueWritten)
            return row + 1;
    }
    return 0;
}

// Returns the untranslated source text, whereas on_notifyfyCompletedEvent passes the same text
// through tr().
QString MainWindow::operationSourceText(int row)
{
    // Row 0, the "no match" value of operationRowOf, ends here as well as anything past the table.
    if (row < 1 || row > RowCount)
        return QStringLiteral("unknow");
    return QString::fromUtf8(OperationRows[row - 1].text);
}

// Takes what it needs from the result, gives the record up, and then lets the outcome drive the
// source switch, the colour stage and the solidify before reporting it.
void MainWindow::on_notifyfyCompletedEvent(void* sender, ResultDataOfDevice* result)
{
    Q_UNUSED(sender)
    if (!result)
        return;
    // Everything used further down is copied out here, because the record may be gone once it has
    // been released or deleted.
    const int row = operationRowOf(result->operationFlags);
    const bool ok = result->resultType() == ResultSuccess;
    const QString operation = row == 0 ? QStringLiteral("unknow") : tr(OperationRows[row - 1].text);
    // Needed because a result with both save flags yields only the sender row; the receiving-card
    // half would otherwise go unnoticed.
    const bool bothSaves = result->operationFlags.senderParamsSaved && result->operationFlags.scannerParamsSaved;
    // From the adapter the record goes back to it, which frees it once
    // every receiver has read it; one handed in directly is ours.
    if (auto* adapter = qobject_cast<DeviceDataAdapter*>(QObject::sender()))
        adapter->releaseResult(result);
    else
        delete result;

    // A switched source brings the devices' input resolutions to their frames.
    if (row == RowSwitchSource && ok)
        applyAllDeviceResolutions();

    // Only the colour value the stage waits for moves it on: the colour
    // panels send the same operations.
    const int step = colourStepOfRow(row);
    // The outcome is not tested here: a colour value that failed is reported in the status bar and
    // the chain still goes on to the next one.
    if (step >= 0 && m_colorStageRunning && m_sendStage == SendStage::Colour && step == m_colorStepAwaited) {
        // Cleared before the next send, so that a repeated result for the same step is ignored and
        // the next send can set its own step.
        m_colorStepAwaited = -1;
        if (row == RowBlue) {
            // Blue is the last value of a record, so the next record starts again at global
            // brightness.
            ++m_colorParamIndex;
            sendColorParam(0);
        } else {
            sendNextColorParam(step);
        }
    }

    // The two saves may arrive in either order or in one result. Row 19 then row 20 finishes on
    // the second, as does the reverse; a single result with both flags finishes at once through
    // bothSaves.
    if (m_solidifyRunning) {
        if (ok) {
            bool done = false;
            if (row == RowSendCardSave) {
                m_sendCardSaveDone = true;
                done = bothSaves || m_receivingCardSaveDone;
            } else if (row == RowReceivingCardSave) {
                m_receivingCardSaveDone = true;
                done = m_sendCardSaveDone;
            } else {
                done = m_sendCardSaveDone && m_receivingCardSaveDone;
            }
            if (done)
                finishSolidify(true);
        } else if (row == RowSendCardSave || row == RowReceivingCardSave) {
            // Either half failing ends the solidify: the other half cannot make it whole.
            finishSolidify(false);
        }
    }

    // DVI offset results are left out of the status bar, whether they succeed or fail.
    if (row != RowDviOffsetX && row != RowDviOffsetY)
        setStatusBarMsg(operation + QStringLiteral("-") + (ok ? tr("成功！") : tr("失败！")), !ok);
}

// ---- solidify ---------------------------------------------------------------------

void MainWindow::slot_toolSaveClicked()
{
    on_saveToHW();
}

void MainWindow::on_saveToHW()
{
    // Solidify and screen send exclude each other here; both use m_pSendStageTimer.
    if (!m_isOnline || m_solidifyRunning || isSendRunning())
        return;
    if (m_onlineDeviceList.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无在线设备，不允许固化!"), tr("确定"));
        return;
    }
    initSendChain();
    // The state is set before the save command goes out, since on_notifyfyCompletedEvent ignores
    // save results for the solidify while this flag is down.
    m_solidifyRunning = true;
    m_reconnecting = true;
    m_sendCardSaveDone = false;
    m_receivingCardSaveDone = false;
    // Held until finishSolidify releases it, on success and on failure alike.
    holdMonitoringPause(MonitorPause::Solidify);
    if (m_pProcessingDialog) {
        m_pProcessingDialog->setTextLabelValue(tr("正在保存硬件信息，请稍后..."), false);
        m_pProcessingDialog->showNormal();
    }
    if (m_pSendStageTimer)
        m_pSendStageTimer->start(SolidifyTimeoutMs);
    DeviceDataAdapter::getInstance()->saveParametersToHW(m_onlineDeviceList, {});
}

// Ends a solidify exactly once: a further call finds the running flag down and returns.
void MainWindow::finishSolidify(bool success)
{
    if (!m_solidifyRunning)
        return;
    // Lowered before the wait and the message boxes, so a save result handled meanwhile cannot
    // finish the solidify a second time.
    m_solidifyRunning = false;
    m_sendCardSaveDone = false;
    m_receivingCardSaveDone = false;
    m_reconnecting = false;
    // The timer is shared with the send stages, so it is stopped only when no stage is active.
    if (m_pSendStageTimer && m_sendStage == SendStage::Idle)
        m_pSendStageTimer->stop();
    // The cards finish writing their flash after the last reply.
    if (success)
        waitWithEvents(SolidifyWaitMs);
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
    // Comes after the wait, so monitoring stays paused while the cards write, but before the
    // message box, so it does not depend on the user closing it.
    releaseMonitoringPause(MonitorPause::Solidify);
    if (success)
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("固化成功！"), tr("确定"));
    else
        CustomMegBox::criticalMessageBox(this, tr("提示"), tr("固化失败！"), tr("确定"));
}

// ---- colour stage -------------------------------------------------------------------

void MainWindow::sendColorParam(int step)
{
    // Sends one colour value of the current record and returns; the result handler calls back for
    // the next. The position is kept in m_colorParamIndex between calls, the step in the argument.
    if (!m_colorStageRunning)
        return;
    const QList<ColorParamConfig*> records = m_pScreenColorParamConfig ? m_pScreenColorParamConfig->getColorParams()
                                                                : QList<ColorParamConfig*>();
    // Without a configuration the list is empty, and the stage passes straight on to the cabinet
    // base information.
    while (m_colorParamIndex < records.size()) {
        const ColorParamConfig* record = records.at(m_colorParamIndex);
        QList<CabinetInfo*> cabinets;
        for (SceneView* view : qAsConst(m_sceneViews)) {
            ScreenScene* scene = view->getScreenScene();
            // A record is tied to its screen by the uuid text; a record whose screen is not open
            // gets no cabinets and is skipped below.
            if (scene && scene->getUuid().toString() == record->screenUuid()) {
                cabinets = scene->getAllCabinetInfos();
                break;
            }
        }
        QList<DeviceBaseInfo*> devices;
        QList<PortInfo*> ports;
        QList<CabinetInfo*> targets;
        if (!cabinets.isEmpty())
            getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance(), devices, ports, targets);
        // A record with nothing to address would never bring a result, so it is passed over here.
        // The step returns to 0 because the next record must start from its first value, even if
        // this call came in for step 2.
        if (devices.isEmpty() && ports.isEmpty() && targets.isEmpty()) {
            ++m_colorParamIndex;
            step = 0;
            continue;
        }
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        adapter->setListDeviceBase(devices, ports, targets);
        // The result may come back inside the call.
        m_colorStepAwaited = step;
        enterSendStage(SendStage::Colour);
        bool sent = false;
        switch (step) {
        case 0:
            sent = adapter->SendGlobalBrightness(record->getGlobalBrightness());
            break;
        case 1:
            sent = adapter->SendRBrightness(record->getRBrightness());
            break;
        case 2:
            sent = adapter->SendGBrightness(record->getGBrightness());
            break;
        case 3:
            sent = adapter->SendBBrightness(record->getBBrightness());
            break;
        case 4:
            sent = adapter->SendGammaValue(record->getGamma());
            break;
        default:
            break;
        }
        // The adapter addresses the port records while the command runs.
        qDeleteAll(m_colourPorts);
        // The new port records are owned here until the next colour command replaces them or
        // sendCabinetBaseInfoToCards frees them.
        m_colourPorts = ports;
        // A result handled inside the call has already moved m_colorStepAwaited off this step; a
        // false return then no longer ends the send.
        if (!sent && m_colorStepAwaited == step) {
            failScreenSend(QString());
            return;
        }
        return;
    }
    // Reached only when no record is left to send.
    sendCabinetBaseInfoToCards();
}

// Maps a finished step to the following one: 0 or 4 leads to 1, then 2, then 3. The result handler
// deals with blue itself and does not come here for it.
void MainWindow::sendNextColorParam(int completedStep)
{
    if (!m_colorStageRunning)
        return;
    switch (completedStep) {
    case 0:
    // Gamma, like global brightness, is followed by red.
    case 4:
        sendColorParam(1);
        break;
    case 1:
        sendColorParam(2);
        break;
    case 2:
        sendColorParam(3);
        break;
    default:
        ++m_colorParamIndex;
        sendColorParam(0);
        break;
    }
}

// ---- cabinet base information -----------------------------------------------------

void MainWindow::sendCabinetBaseInfoToCards()
{
    // The adapter's lists are emptied before the port records are deleted, so that it is not left
    // holding freed pointers.
    DeviceDataAdapter::getInstance()->setListDeviceBase({}, {}, {});
    qDeleteAll(m_colourPorts);
    m_colourPorts.clear();
    m_colorParamsPending = false;
    // From here on, late colour results no longer move the chain.
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    QList<CabinetInDevice*> entries;
    // Collects the cabinets whose read-back entry at the same port and position carries the model
    // id tested below; devices without property data or screens are passed over.
    for (auto it = m_softSpaceData.cbegin(); it != m_softSpaceData.cend(); ++it) {
        DevicePropertyData* property = adapter->findDevicePropertyData(
            adapter->getDeviceKey(it.key()->getCommPortName(), it.key()->getDeviceID()));
        if (!property || !it.value())
            continue;
        for (ScreenDataInSoftSpace* screen : qAsConst(*it.value())) {
            for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList)) {
                const QList<ReadBackCabinetInfo> read = property->getPortCabinetList(int(cabinet->getNetPort()));
                const int position = int(cabinet->getConnectID());
                // The connect ID is used as an index into the port's read-back list, so the size
                // is checked first: a list of four covers IDs 0 to 3.
                if (position < read.size() && read.at(position).getModelId() == 0x4509) {
                    // The entries are sent without their device, so each is given its port name
                    // here. They remain the objects held in m_softSpaceData; the list does not own
                    // them.
                    cabinet->setCommPortName(it.key()->getCommPortName());
                    entries.append(cabinet);
                }
            }
        }
    }
    // With no such cabinet there is no result to wait for, so the chain goes directly to the
    // configuration files.
    if (entries.isEmpty()) {
        sendNextCabinetConfigFile();
        return;
    }
    // Entered before sending, because slot_setCabinetBaseInfo drops results outside this stage.
    enterSendStage(SendStage::BaseInfo);
    if (!m_pSendFileAccessor || !m_pSendFileAccessor->sendCabinetBaseInfo(entries))
        failScreenSend(QString());
}

void MainWindow::slot_setCabinetBaseInfo(void* sender, bool success)
{
    Q_UNUSED(sender)
    if (m_sendStage != SendStage::BaseInfo)
        return;
    // One result answers for the whole list of cabinets: success moves on to the configuration
    // files, failure ends the screen send.
    if (success)
        sendNextCabinetConfigFile();
    else
        failScreenSend(QString());
}
