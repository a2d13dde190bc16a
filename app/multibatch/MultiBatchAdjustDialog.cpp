/*
 * Runs the start and the end of a multi-batch run as a chain of asynchronous steps, with m_stage
 * naming the answer being waited for. OK loads the adjustment file if one is used; then the
 * accessor's enter pass, the coefficient reload and the correction switch-off follow, each begun
 * by the slot that takes the answer before it. An answer that comes in another stage starts no
 * step. m_captured tells whether the accessor still holds settings the cards need back. Loaded
 * batches wait in m_pendingBatches until finishStart hands them to the batch model.
 */
#include "MultiBatchAdjustDialog.h"

#include "AdjustFileBatches.h"
#include "BatchModelManager.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "CorrectionPreprocessingAccessor.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchAreaRules.h"
#include "MultiBatchLog.h"
#include "MultiBatchScreenStore.h"
#include "ProcessingWidget.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "IPaxServerBaseProxy.h"
#include "ModalSeam.h"
#include "ScreenDataInEditZone.h"
#include "TitleBar.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <memory>

namespace {

constexpr int CloseButton = 4;

QString readStyle(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QLabel* splitLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setProperty("MainWidgetSplitLine", true);
    return line;
}

// An empty map counts as success, so a caller that must know whether a screen took part tests for
// emptiness itself, as the enter slot does for m_captured.
bool allTrue(const QMap<QString, bool>& results)
{
    for (bool ok : results)
        if (!ok)
            return false;
    return true;
}

} // namespace

MultiBatchAdjustDialog::MultiBatchAdjustDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setFixedSize(400, 250);

    m_closeButton = titleBar()->titleButton(CloseButton);
    titleBar()->setTitleButtonIcon(CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);

    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 15);
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
    // Drops connections the base class made from this button to the dialog, so a click starts the
    // chain and the dialog closes later, when finishStart calls accept. Otherwise an inherited
    // handler would run beside slot_oKButtonClicked.
    disconnect(okButton(), &QPushButton::clicked, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &MultiBatchAdjustDialog::slot_oKButtonClicked);

    initControls();
    setStyleSheet(readStyle(QStringLiteral(":/qss/global_style.css"))
                  + readStyle(QStringLiteral(":/multibatchresource/style/multibatchmainwidget.css")));
    m_processing = new Tessmate::MultiBatchUtils::ProcessingWidget(this);

    // The command object is shared by the process: the main window switches the correction through
    // it too, and those answers also reach these slots. The stage tests in the slots sort them
    // out.
    CoefAdjuestCmd* cmd = CoefAdjuestCmd::getInstance();
    connect(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult, this, &MultiBatchAdjustDialog::onReloadResult);
    connect(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult, this, &MultiBatchAdjustDialog::onSwitchResult);
    retranslateUi();
}

MultiBatchAdjustDialog::~MultiBatchAdjustDialog()
{
    // Batches still in this list were not handed to the model, so the dialog frees them.
    qDeleteAll(m_pendingBatches);
    delete m_accessor;
}

// Both radio buttons are children of the dialog, so Qt makes them exclusive without a button
// group. Their clicked signal is used, which setChecked does not emit: code that checks a button
// itself must also set the enabled state of the path field and the select button.
void MultiBatchAdjustDialog::initControls()
{
    m_manualAdjust = new QRadioButton(this);
    m_manualAdjust->setObjectName(QStringLiteral("ManualAdjustRadioButton"));
    m_manualAdjust->setChecked(true);
    connect(m_manualAdjust, &QRadioButton::clicked, this, &MultiBatchAdjustDialog::slot_manualAdjustRadioButtonClicked);
    m_applyFileAdjust = new QRadioButton(this);
    m_applyFileAdjust->setObjectName(QStringLiteral("ApplyFileAdjustRadioButton"));
    connect(m_applyFileAdjust, &QRadioButton::clicked, this, &MultiBatchAdjustDialog::slot_applyFileAdjustClicked);

    auto* radioColumn = new QVBoxLayout;
    radioColumn->setSpacing(16);
    radioColumn->setContentsMargins(0, 0, 0, 0);
    radioColumn->addWidget(m_manualAdjust);
    radioColumn->addWidget(m_applyFileAdjust);
    auto* radioRow = new QHBoxLayout;
    radioRow->setSpacing(0);
    radioRow->setContentsMargins(0, 0, 0, 0);
    radioRow->addLayout(radioColumn);
    radioRow->addStretch();

    m_filePath = new QLineEdit(this);
    m_filePath->setObjectName(QStringLiteral("FilePathLineEdit"));
    m_filePath->setFixedSize(180, 30);
    // Without focus the field takes no typing even when enabled, so paths come in through the file
    // dialog.
    m_filePath->setFocusPolicy(Qt::NoFocus);
    m_filePath->setEnabled(false);
    m_fileSelect = new QToolButton(this);
    m_fileSelect->setObjectName(QStringLiteral("FileSelectToolButton"));
    m_fileSelect->setFixedSize(30, 30);
    m_fileSelect->setProperty("FileSelectToolButton", true);
    // The style gives it a frame only; the caption says it opens a file.
    m_fileSelect->setText(QStringLiteral("..."));
    m_fileSelect->setEnabled(false);
    connect(m_fileSelect, &QToolButton::clicked, this, &MultiBatchAdjustDialog::slot_fileSelectBtnclicked);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(16);
    fileRow->setContentsMargins(25, 0, 0, 0);
    fileRow->addWidget(m_filePath);
    fileRow->addWidget(m_fileSelect);
    fileRow->addStretch();

    auto* content = new QVBoxLayout;
    content->setSpacing(16);
    content->setContentsMargins(52, 30, 32, 24);
    content->addLayout(radioRow);
    content->addLayout(fileRow);
    content->addStretch();

    auto* outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(splitLine(this));
    outer->addLayout(content);
    outer->addWidget(splitLine(this));
    setLayout(outer);
}

void MultiBatchAdjustDialog::retranslateUi()
{
    setWindowTitle(tr("调节方式"));
    titleBar()->setTitleButtonToolTip(CloseButton, tr("关闭"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_manualAdjust->setText(tr("手动调节"));
    m_applyFileAdjust->setText(tr("应用文件调节"));
}

// The accessor receives the proxy when it is built, so a proxy set here is used from the next
// createAccessor on.
void MultiBatchAdjustDialog::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
}

void MultiBatchAdjustDialog::setModelHas3D(ModelHas3D has3D)
{
    m_has3D = std::move(has3D);
    if (m_accessor && m_has3D)
        m_accessor->setModelHas3D(m_has3D);
}

// Null screens and null cabinets are left out, while a screen without cabinets still gets an entry
// with an empty list.
QMap<QString, QList<CabinetInfo>> MultiBatchAdjustDialog::buildScreenMap(const QList<ScreenDataInEditZone*>& screens)
{
    // Keyed by the screen's identity: two screens of one name are still two
    // screens, each entered and given back.
    QMap<QString, QList<CabinetInfo>> map;
    for (const ScreenDataInEditZone* screen : screens) {
        if (!screen)
            continue;
        QList<CabinetInfo> copies;
        for (const CabinetInfo* cabinet : screen->cabinets) {
            if (!cabinet)
                continue;
            CabinetInfo copy(nullptr);
            copy = *cabinet;
            copies.append(copy);
        }
        map.insert(screen->uuid.toString(), copies);
    }
    return map;
}

// Prepares the dialog for a new run. The accessor is rebuilt for the new screens unless it still
// holds a capture, because deleting it would lose the originals. In that case m_screens already
// points to the new screens while the accessor keeps the old ones until the next start.
void MultiBatchAdjustDialog::setScreenCabinets(QList<ScreenDataInEditZone*>* screens)
{
    m_filePath->setText(QString());
    m_manualAdjust->setChecked(true);
    m_filePath->setEnabled(false);
    m_fileSelect->setEnabled(false);
    m_initialised = false;
    m_screens = screens;
    MultiBatchScreenStore::getInstance()->setScreens(screens);
    if (m_captured) {
        // The cards still hold neutral values over originals that were never
        // given back: the kept capture gives them back before this run starts.
        qCWarning(lcMultiBatch) << "multi-batch start: earlier settings not yet restored, kept";
        return;
    }
    createAccessor();
}

// Must not run while m_captured is set, since the old accessor goes and its capture with it.
// setScreenCabinets returns before this call in that case, and the exit slot calls it after a full
// restore has cleared the flag.
void MultiBatchAdjustDialog::createAccessor()
{
    delete m_accessor;
    m_accessor = new CorrectionPreprocessingAccessor(
        buildScreenMap(m_screens ? *m_screens : QList<ScreenDataInEditZone*>()), m_proxy.data());
    if (m_has3D)
        m_accessor->setModelHas3D(m_has3D);
    connect(m_accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing, this,
            &MultiBatchAdjustDialog::slot_enterCorrectionPreprocessing);
    connect(m_accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing, this,
            &MultiBatchAdjustDialog::slot_exitCorrectionPreprocessing);
}

void MultiBatchAdjustDialog::slot_fileSelectBtnclicked()
{
    const QString path
        = ModalSeam::getOpenFileName(this, tr("打开文件"), QString(), tr("文件类型") + QStringLiteral(" (*.lxy)"));
    // A cancelled dialog returns an empty path and leaves the earlier choice in place.
    if (!path.isEmpty())
        m_filePath->setText(path);
}

void MultiBatchAdjustDialog::slot_manualAdjustRadioButtonClicked()
{
    m_filePath->setEnabled(false);
    m_fileSelect->setEnabled(false);
}

void MultiBatchAdjustDialog::slot_applyFileAdjustClicked()
{
    m_filePath->setEnabled(true);
    m_fileSelect->setEnabled(true);
}

bool MultiBatchAdjustDialog::fileMode() const
{
    return m_applyFileAdjust->isChecked();
}

// While a start or an exit is under way the stage is not Idle, and a click does nothing. The
// checks that need no hardware come first; once the accessor is called, the run goes on in the
// result slots.
void MultiBatchAdjustDialog::slot_oKButtonClicked()
{
    if (m_stage != Stage::Idle)
        return;
    // Closes the gate in accept until this start reaches finishStart, even when an earlier start
    // succeeded.
    m_initialised = false;
    if (fileMode() && m_filePath->text().isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("文件路径为空，请重新选择。"), tr("确定"));
        return;
    }
    if (!m_accessor)
        createAccessor();
    // The whole file is read and checked before any card is touched.
    qDeleteAll(m_pendingBatches);
    m_pendingBatches.clear();
    QString why;
    if (fileMode() && !loadAdjustFile(m_filePath->text(), &why)) {
        reportFailure(why);
        return;
    }
    m_processing->setProcessingText(tr("正在初始化..."));
    m_processing->show();
    if (m_captured) {
        // The cards still hold neutral values over originals never given
        // back: give them back first, so the enter pass reads the originals
        // and never the neutral values.
        m_stage = Stage::Recovering;
        m_accessor->exitCorrectionPreprocessing();
        return;
    }
    // The stage is set before the call because the enter slot drops results that arrive in another
    // stage; an answer given from within the call would be lost.
    m_stage = Stage::Entering;
    m_accessor->enterCorrectionPreprocessing();
}

void MultiBatchAdjustDialog::slot_enterCorrectionPreprocessing(QMap<QString, bool> results)
{
    if (m_stage != Stage::Entering)
        return;
    if (!allTrue(results)) {
        // The accessor has tried to give back what it read before reporting;
        // what it could not give back (the server gone) is kept for the
        // next start, which must not read the neutral values as originals.
        m_stage = Stage::Idle;
        m_captured = m_accessor->restoreIncomplete();
        qCWarning(lcMultiBatch) << "multi-batch start: enter pass failed" << results;
        reportFailure();
        return;
    }
    // No results means no screen took part, so nothing waits to be given back: an empty map leaves
    // the flag false, a map with one true entry sets it.
    m_captured = !results.isEmpty();
    startReload();
}

void MultiBatchAdjustDialog::startReload()
{
    // Kept in a member so that the reload and the later switch-off address the same cards.
    m_ports = MultiBatchScreenStore::getInstance()->getAllCards();
    if (m_ports.isEmpty()) {
        // Nothing wired: no card to reload or switch.
        finishStart();
        return;
    }
    m_stage = Stage::Reloading;
    CoefAdjuestCmd::getInstance()->reloadCoefsFromSpiFlash(m_ports);
}

void MultiBatchAdjustDialog::onReloadResult(bool ok)
{
    if (m_stage != Stage::Reloading)
        return;
    if (!ok) {
        qCWarning(lcMultiBatch) << "multi-batch start: reloading the coefficients failed";
        failAfterEnter();
        return;
    }
    m_stage = Stage::SwitchingOff;
    CoefAdjuestCmd::getInstance()->setCorrectionOn(m_ports, false, 0);
}

void MultiBatchAdjustDialog::onSwitchResult(bool ok)
{
    if (m_stage != Stage::SwitchingOff)
        return;
    if (!ok) {
        qCWarning(lcMultiBatch) << "multi-batch start: switching the correction off failed";
        failAfterEnter();
        return;
    }
    finishStart();
}

// Ends a successful start in a fixed order: stage and wait window, then the model, then
// m_initialised, which accept tests, then the signal and the close. Directly connected receivers
// run while the dialog is still open and find the model ready. The mode is 1 for a file run and 0
// for a manual one.
void MultiBatchAdjustDialog::finishStart()
{
    m_stage = Stage::Idle;
    m_processing->hideProcessing();
    BatchModelManager* model = BatchModelManager::getInstance();
    int mode = 0;
    if (fileMode()) {
        // Run type first: batches added under it get no default primaries.
        model->setOpreType(BatchModelManager::ResumedAdjustment);
        model->clearBatches();
        // The run comes back with its sample areas where the screens still
        // have the cabinets they lay on.
        QList<CabinetInfo*> cabinets;
        if (m_screens)
            for (const ScreenDataInEditZone* screen : qAsConst(*m_screens))
                if (screen)
                    cabinets += screen->cabinets;
        MultiBatchScreenStore* store = MultiBatchScreenStore::getInstance();
        MultiBatchAreaRules::placeSampleAreas(m_pendingBatches, cabinets,
                                              [store](CabinetInfo* c) { return store->getCabinetDevicePoint(c); });
        model->setBatchList(m_pendingBatches);
        // The model has the pointers now. Clearing the list without deleting keeps the destructor
        // and the next start from freeing batches in use.
        m_pendingBatches.clear();
        mode = 1;
    } else {
        model->setOpreType(BatchModelManager::WithoutColorimeter);
    }
    m_initialised = true;
    emit signal_multiBatchAdjustClicked(mode);
    accept();
}

// With a capture the report has to wait: the exit pass runs in stage Restoring, and the exit slot
// calls reportFailure once it has answered, whether the restore worked or not. Without a capture
// no answer is due, so the failure is reported at once.
void MultiBatchAdjustDialog::failAfterEnter()
{
    qDeleteAll(m_pendingBatches);
    m_pendingBatches.clear();
    if (!m_captured) {
        m_stage = Stage::Idle;
        reportFailure();
        return;
    }
    m_stage = Stage::Restoring;
    m_processing->setProcessingText(tr("正在恢复..."));
    m_accessor->exitCorrectionPreprocessing();
}

// Does not touch m_stage. Callers bring it to Idle first, so that OK can be pressed again after
// the message.
void MultiBatchAdjustDialog::reportFailure(const QString& fileProblem)
{
    qDeleteAll(m_pendingBatches);
    m_pendingBatches.clear();
    m_processing->hideProcessing();
    QString text = tr("初始化失败。");
    if (!fileProblem.isEmpty())
        text += QLatin1Char('\n') + tr("调整文件无法使用：%1").arg(fileProblem);
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

// Answers with signal_exitCorrectionProcessing, but returns without a signal while another stage
// is running. After a failed pass m_captured is still set, so a further call runs the pass again.
void MultiBatchAdjustDialog::exitCorrectionPreprocessing()
{
    if (m_stage != Stage::Idle)
        return;
    if (!m_accessor || !m_captured) {
        // Nothing on the cards waits to be given back.
        emit signal_exitCorrectionProcessing(true);
        return;
    }
    m_stage = Stage::Exiting;
    m_accessor->exitCorrectionPreprocessing();
}

// Takes the exit pass's answer for three cases, told apart by the stage: Recovering goes on with
// the start that was held up, Restoring ends a failed start, and Exiting answers the owner through
// the signal. One failed screen is enough to keep m_captured set.
void MultiBatchAdjustDialog::slot_exitCorrectionPreprocessing(QMap<QString, bool> results)
{
    const bool ok = allTrue(results);
    if (ok)
        m_captured = false;
    if (m_stage == Stage::Recovering) {
        if (!ok) {
            m_stage = Stage::Idle;
            qCWarning(lcMultiBatch) << "multi-batch start: earlier settings still not restored" << results;
            reportFailure();
            return;
        }
        // Now the screens of this run, which may differ from the kept ones.
        createAccessor();
        m_stage = Stage::Entering;
        m_accessor->enterCorrectionPreprocessing();
        return;
    }
    if (m_stage == Stage::Restoring) {
        m_stage = Stage::Idle;
        if (!ok)
            qCWarning(lcMultiBatch) << "multi-batch start: giving the settings back failed" << results;
        reportFailure();
        return;
    }
    if (m_stage != Stage::Exiting)
        return;
    m_stage = Stage::Idle;
    if (!ok)
        qCWarning(lcMultiBatch) << "multi-batch end: giving the settings back failed" << results;
    emit signal_exitCorrectionProcessing(ok);
}

// Refuses to close before finishStart has set m_initialised, whoever calls it, so the dialog
// cannot be accepted halfway through a start.
void MultiBatchAdjustDialog::accept()
{
    if (!m_initialised)
        return;
    if (fileMode() && m_filePath->text().isEmpty())
        return;
    QDialog::accept();
}

// Expects m_pendingBatches to be empty on entry: an unreadable file leaves the list as it is, and
// the emptiness test below is what reports failure. A file that loads but yields no batch is
// refused the same way. The text behind why is read for the log, so why must not be null.
bool MultiBatchAdjustDialog::loadAdjustFile(const QString& path, QString* why)
{
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(path, why));
    if (info)
        m_pendingBatches = AdjustFileBatches::build(*info, why);
    if (m_pendingBatches.isEmpty()) {
        qCWarning(lcMultiBatch) << "multi-batch start: adjustment file refused:" << path << *why;
        return false;
    }
    return true;
}
