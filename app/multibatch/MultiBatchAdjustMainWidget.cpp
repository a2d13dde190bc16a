/*
 * Builds the window of a multi-batch run and connects its parts: the batch list, the view of the
 * screens, the coefficient panel and one separate previewer window per screen. The parts share the
 * BatchModelManager singleton, whose run type decides what is shown, enabled and saved. Many
 * changes in one part arrive here as a signal and go on as a call to another part, or as a new set
 * of area rectangles for the current previewer. The run type must be set before construction, and
 * loadScreens then supplies the screens. Import, saving and writing to flash start from the tool
 * bar.
 */
#include "MultiBatchAdjustMainWidget.h"

#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchImportCheck.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchScreenPreviewerWidget.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewWidget.h"
#include "Multibatchsolidcontroller.h"
#include "ProcessingWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "KvToolButton.h"
#include "ModalSeam.h"
#include "PaxServerMessageProxy.h"
#include "ScreenDataInEditZone.h"
#include "ScreenFit.h"
#include "kvwidgets/TitleBar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget;
using Tessmate::MultiBatchUtils::ProcessingWidget;

namespace {

BatchModelManager* modelMw()
{
    return BatchModelManager::getInstance();
}

QLabel* splitLineMw(QWidget* parent, bool horizontal)
{
    auto* line = new QLabel(parent);
    line->setProperty("MainWidgetSplitLine", true);
    if (horizontal)
        line->setFixedHeight(2);
    else
        line->setFixedWidth(2);
    return line;
}

// Follows the order of the model's uuid list. The entries are whatever getBatchData returns, so
// callers test them for null.
QList<SingleBatchData*> batchesInUuidOrderMw()
{
    QList<SingleBatchData*> out;
    for (const QString& uuid : modelMw()->getBatchUuidList())
        out << modelMw()->getBatchData(uuid);
    return out;
}


} // namespace

// The run type found here decides which batches survive. A new run drops those already in the
// model and lets the child widgets begin with their own; a resumed run must end with the ones it
// had on entry.
MultiBatchAdjustMainWidget::MultiBatchAdjustMainWidget(QWidget* parent)
    : Kv::Widgets::FramelessWindow(parent)
{
    const bool running = modelMw()->getOpreType() == BatchModelManager::ResumedAdjustment;
    if (!running)
        for (const QString& uuid : modelMw()->getBatchUuidList())
            modelMw()->removeBatch(uuid);
    // Taken before buildLayout, so that batches which appear while the child widgets are built can
    // be told apart and removed again below.
    const QStringList kept = modelMw()->getBatchUuidList();
    // The design's size, less where the screen's available area is smaller
    // (a small screen, a large scale): the title bar's close and the apply
    // row stay on the screen.
    const QSize room = ScreenFit::within(QSize(1366, 765));
    resize(room);
    // The minimum follows the room in both directions: the full room gives 1310 by 765, while a
    // room of 1280 by 700 gives 1280 by 700. A fixed minimum would push the window past the
    // screen's edge again.
    setMinimumSize(QSize(1310, 765).boundedTo(room));
    Kv::Widgets::TitleBar* bar = static_cast<Kv::Widgets::TitleBar*>(getTitleBar());
    bar->setObjectName(QStringLiteral("MainTiltleBar"));
    bar->setTitleButtonVisible(0, false);
    bar->setTitleButtonVisible(1, false);
    bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    bar->setTitleButtonIcon(2, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_max_normal@2x.png")));
    bar->setTitleButtonIcon(3, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_return_normal@2x.png")));
    bar->setMaximized(isMaximized());

    buildLayout();
    // A new batch list starts with two batches of its own; a running
    // adjustment keeps exactly the batches it holds on the cards.
    if (running)
        for (const QString& uuid : modelMw()->getBatchUuidList())
            if (!kept.contains(uuid))
                modelMw()->removeBatch(uuid);
    m_processing = new ProcessingWidget(this);
    // Kept in a member because buttons are given this sheet again whenever their object names
    // change.
    m_moduleStyle = readTextFile(QStringLiteral(":/multibatchresource/style/multibatchmainwidget.css"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/global_style.css")) + m_moduleStyle);
    retranslateUi();

    m_statusTimer = new QTimer(this);
    connect(m_statusTimer, &QTimer::timeout, this, &MultiBatchAdjustMainWidget::slot_cancelStatusBar);
    m_solidController = new Multibatchsolidcontroller(proxy());
    connect(m_solidController, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters, this,
            &MultiBatchAdjustMainWidget::slot_completedSaveScanBoardParameters);
    // The buttons show what the cards confirmed, not what was asked.
    connect(CoefAdjuestCmd::getInstance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult, this, [this](bool ok) {
        // The signal is shared by the process. With no request of this window pending, the answer
        // belongs to another sender, such as the start dialog, and is ignored.
        if (m_requestedType < 0)
            return;
        const int requested = m_requestedType;
        m_requestedType = -1;
        if (ok) {
            m_confirmedType = requested;
            showStatusMessage(tr("Correction type switched."), true);
        } else {
            showStatusMessage(tr("Failed to switch the correction type."), false);
        }
        // After a failure this puts the names back to the last confirmed type, since the click had
        // already named the buttons for the requested one.
        nameCorrectionButtons(m_confirmedType);
    });
    // The full-screen previewer stays on top of everything: the window's
    // questions, batch dialogs, balance dialog and wait boxes open above it.
    ModalSeam::keepDialogsOnTop(this);
}

// The previewers and the flash controller are created without a parent and are deleted by hand.
// m_view and m_statusTimer can still be used here because Qt destroys child objects after this
// body has run.
MultiBatchAdjustMainWidget::~MultiBatchAdjustMainWidget()
{
    MultiBatchScreenStore::releaseInstance();
    MultiBatchPreviewSettings::releaseInstance();
    deletePreviewers();
    if (m_statusTimer->isActive())
        m_statusTimer->stop();
    m_view->releaseScreens();
    delete m_solidController;
}

IPaxServerBaseProxy* MultiBatchAdjustMainWidget::proxy() const
{
    return m_proxy ? m_proxy : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

// The controller gets its proxy at construction, so a change of proxy means a new controller, with
// its signal connected and its cabinets set again. Deleting the old one also drops its connection.
// A null proxy goes back to the process-wide server instance.
void MultiBatchAdjustMainWidget::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
    delete m_solidController;
    m_solidController = new Multibatchsolidcontroller(this->proxy());
    connect(m_solidController, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters, this,
            &MultiBatchAdjustMainWidget::slot_completedSaveScanBoardParameters);
    m_solidController->setCabinets(MultiBatchScreenStore::getInstance()->getAllCabinets());
}

// Text from the first zero byte on is cut off: the bytes of a{}, a zero and b{} give a{}. A file
// that cannot be opened gives an empty string, so the constructor can still apply the other sheet.
QString MultiBatchAdjustMainWidget::readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

KvToolButton* MultiBatchAdjustMainWidget::makeToolButton(QWidget* parent, const QString& stem)
{
    auto* button = new KvToolButton(parent, TopToBottom);
    button->setUpLabelSize(50, 42);
    button->setTopToBottomBtnVlayoutSpace(6);
    button->setTopToBottomBtnVlayoutMargins(0, 3, 0, 7);
    // The bar has the room for a caption on one line ("Записать в устройство").
    button->setTopToBottomBtnMaxWidth(170);
    button->setUpLabelImg(QStringLiteral("':/multibatchresource/image/%1_normal@2x.png'").arg(stem),
                          QStringLiteral("':/multibatchresource/image/%1_disable@2x.png'").arg(stem));
    return button;
}

// A button's group id is its place in the list, and the correction slot works with these ids. For
// the correction buttons that makes off 0, brightness 1 and chroma 2, so a change in the order of
// the list changes what a click sends to the cards. The label is created here and handed back
// through the reference, for retranslateUi to fill.
QFrame* MultiBatchAdjustMainWidget::buildStateBox(QWidget* parent, QButtonGroup* group,
                                                  const QList<QToolButton*>& buttons, QLabel*& label, int width)
{
    auto* box = new QFrame(parent);
    box->setFixedSize(width, 70);
    box->setProperty("ToolBarFrameBg", true);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(10, 5, 10, 5);
    for (int id = 0; id < buttons.size(); ++id) {
        QToolButton* b = buttons.at(id);
        // The buttons come in without a parent; the box takes them over here.
        b->setParent(box);
        b->setFixedSize(40, 40);
        b->setCheckable(true);
        group->addButton(b, id);
        row->addWidget(b);
    }
    label = new QLabel(box);
    label->setFixedHeight(20);
    label->setProperty("ToolBarLabelBg", true);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(label);
    return box;
}

QFrame* MultiBatchAdjustMainWidget::buildToolBar()
{
    auto* bar = new QFrame(m_central);
    bar->setFixedHeight(90);
    m_import = makeToolButton(bar, QStringLiteral("btn_import"));
    m_export = makeToolButton(bar, QStringLiteral("btn_export"));
    m_windowSwitch = makeToolButton(bar, QStringLiteral("btn_screenvisible"));
    m_save = makeToolButton(bar, QStringLiteral("btn_save"));
    m_solid = makeToolButton(bar, QStringLiteral("btn_solid"));
    m_windowSwitch->setCheckable(true);
    m_windowSwitch->setChecked(true);
    // Saving starts disabled and is turned on through slot_batchAndOriginalWidgetIsDisabeld.
    m_save->setBtnEnabled(false);

    m_screenGroup = new QButtonGroup(this);
    m_screenGroup->setExclusive(true);
    m_mainScreen = new QToolButton;
    m_secondScreen = new QToolButton;
    m_mainScreen->setObjectName(QStringLiteral("MainScreenDisplay_Open"));
    m_secondScreen->setObjectName(QStringLiteral("SecondScreenDisplay_Close"));
    QFrame* screenBox = buildStateBox(bar, m_screenGroup, {m_mainScreen, m_secondScreen}, m_screenLabel, 110);

    m_correctGroup = new QButtonGroup(this);
    m_correctGroup->setExclusive(true);
    m_correctOff = new QToolButton;
    m_correctBright = new QToolButton;
    m_correctChroma = new QToolButton;
    // The ending of these names carries the state. nameCorrectionButtons repeats the spellings, so
    // a change must be made in both places.
    m_correctOff->setObjectName(QStringLiteral("ColseCorrect_close"));
    m_correctBright->setObjectName(QStringLiteral("BrightnessCorrect_close"));
    m_correctChroma->setObjectName(QStringLiteral("ChormaCorrect_open"));
    QFrame* correctBox =
        buildStateBox(bar, m_correctGroup, {m_correctOff, m_correctBright, m_correctChroma}, m_correctLabel, 154);

    auto* layout = new QHBoxLayout(bar);
    layout->setSpacing(25);
    layout->setContentsMargins(35, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_import, m_export, screenBox, correctBox, m_windowSwitch,
                                                      m_save, m_solid})
        layout->addWidget(w);
    layout->addStretch();

    connect(m_import, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_importToolBtnClicked);
    connect(m_export, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_exportToolBtnClicked);
    connect(m_windowSwitch, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_screenVisibleBtnClicked);
    connect(m_save, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_saveToolBtnClicked);
    connect(m_solid, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_solidToolBtnClicked);
    // idClicked comes from user clicks and not from setChecked, so code can check a button without
    // setting off the slot.
    connect(m_screenGroup, &QButtonGroup::idClicked, this,
            &MultiBatchAdjustMainWidget::slot_screenDisplaybuttonClicked);
    connect(m_correctGroup, &QButtonGroup::idClicked, this,
            &MultiBatchAdjustMainWidget::slot_correctTypebuttonClicked);
    return bar;
}

// Builds the children first and connects them last, so signals they emit while being constructed
// reach no slot of this window. Some links run directly between list, panel and view; those that
// need the model, the tool bar or the previewer pass through slots here.
void MultiBatchAdjustMainWidget::buildLayout()
{
    m_central = new QFrame(this);
    m_central->setProperty("GeneralBackground", true);
    QFrame* toolBar = buildToolBar();
    auto* content = new QFrame(m_central);
    m_batchList = new MultiBatchInfoListWidget(content);
    m_batchList->setFixedWidth(MultiBatchInfoListWidget::ListWidth);
    m_view = new MultiBatchViewWidget(content);
    m_panel = new MultiBatchCoefficientAdjustWidget(content);
    // The panel fixes its own height: 624 pixels, more where rows of a
    // longer language stack.
    m_panel->setFixedWidth(MultiBatchCoefficientAdjustWidget::PanelWidth);
    m_panelArea = new QScrollArea(content);
    m_panelArea->setProperty("class", QStringLiteral("CoefficientAdjustScrollArea"));
    m_panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area is not told to resize its widget, so the panel keeps the height it fixes for
    // itself, and the vertical bar appears when the window is too low for it.
    m_panelArea->setWidget(m_panel);
    m_panelArea->setFixedWidth(MultiBatchCoefficientAdjustWidget::PanelWidth);
    m_panelArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentScrollBar"));
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_batchList);
    contentLayout->addWidget(splitLineMw(content, false));
    contentLayout->addWidget(m_view);
    contentLayout->addWidget(splitLineMw(content, false));
    contentLayout->addWidget(m_panelArea);

    auto* statusFrame = new QFrame(statusBar());
    m_statusLabel = new QLabel(statusFrame);
    auto* statusLayout = new QHBoxLayout(statusFrame);
    statusLayout->setContentsMargins(8, 0, 8, 0);
    statusLayout->addWidget(m_statusLabel);
    statusBar()->addWidget(statusFrame, 0);

    auto* layout = new QVBoxLayout(m_central);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(splitLineMw(m_central, true));
    layout->addWidget(content, 1);
    layout->addWidget(splitLineMw(m_central, true));
    setCentralWidget(m_central);

    connect(m_batchList, &MultiBatchInfoListWidget::signal_updateItemColorValue, this,
            &MultiBatchAdjustMainWidget::slot_updateItemColorValue);
    connect(m_batchList, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget, this,
            &MultiBatchAdjustMainWidget::slot_useIsFixUpdateParamWidget);
    connect(m_batchList, &MultiBatchInfoListWidget::signal_rectListShow, this,
            &MultiBatchAdjustMainWidget::slot_batchInfoRectListShow);
    connect(m_view, &MultiBatchViewWidget::signal_tabCurrentChanged, this,
            &MultiBatchAdjustMainWidget::slot_tabCurrentChanged);
    connect(m_view, &MultiBatchViewWidget::signal_selectArea, this, &MultiBatchAdjustMainWidget::slot_selectArea);
    connect(m_batchList, &MultiBatchInfoListWidget::signal_updateAreaState, m_view,
            &MultiBatchViewWidget::slot_updateAreaState);
    connect(m_view, &MultiBatchViewWidget::signal_rectListShow, this, &MultiBatchAdjustMainWidget::slot_rectListShow);
    connect(m_view, &MultiBatchViewWidget::signal_currentPreviewColor, this,
            &MultiBatchAdjustMainWidget::slot_currentPreviewColor);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_rectListShow, this,
            &MultiBatchAdjustMainWidget::slot_applyAndSampleRectListShow);
    connect(m_batchList, &MultiBatchInfoListWidget::signal_updateAdjustValue, m_panel,
            &MultiBatchCoefficientAdjustWidget::onSelectedBatchChanged);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_areaAdjustFinished, m_view,
            &MultiBatchViewWidget::slot_areaAdjustFinished);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_startAdjustment, m_view,
            &MultiBatchViewWidget::slot_startAdjustment);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_batchAndOriginalWidgetIsDisabeld, this,
            &MultiBatchAdjustMainWidget::slot_batchAndOriginalWidgetIsDisabeld);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_loadBatchItems, this,
            &MultiBatchAdjustMainWidget::slot_loadBatchItemsList);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName, this,
            &MultiBatchAdjustMainWidget::slot_balanceAdjustRectListShow);
    connect(m_panel, &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg, this,
            &MultiBatchAdjustMainWidget::slot_setStatusBarMsg);
}

void MultiBatchAdjustMainWidget::retranslateUi()
{
    setWindowTitle(tr("MultiBatchAdjust"));
    Kv::Widgets::TitleBar* bar = static_cast<Kv::Widgets::TitleBar*>(getTitleBar());
    bar->setTitleButtonToolTip(2, tr("Maximize"));
    bar->setTitleButtonToolTip(4, tr("Close"));
    bar->setTitleButtonToolTip(3, tr("Restore"));
    m_import->setStrDownText(tr("Import"));
    m_export->setStrDownText(tr("Export"));
    m_windowSwitch->setStrDownText(tr("WindowSwitch"));
    m_save->setStrDownText(tr("Save"));
    m_solid->setStrDownText(tr("Solid"));
    m_screenLabel->setText(tr("Screen Display"));
    m_correctLabel->setText(tr("Correct Type"));
    m_mainScreen->setToolTip(tr("Main Screen"));
    m_secondScreen->setToolTip(tr("Second Screen"));
    m_correctOff->setToolTip(tr("Correction Off"));
    m_correctBright->setToolTip(tr("Brightness Correction"));
    m_correctChroma->setToolTip(tr("Chroma Correction"));
    m_panel->retranslateUi();
    m_batchList->retranslateUi();
}

// m_current points into the list and is cleared with it; otherwise the next show or hide would use
// a deleted window.
void MultiBatchAdjustMainWidget::deletePreviewers()
{
    qDeleteAll(m_previewers);
    m_previewers.clear();
    m_current = nullptr;
}

// Replaces the screens of the whole window. The previewers are built in list order, so the view's
// tab index also serves as the index into m_previewers. A null list is taken as empty and leaves
// the window without a previewer. m_screens keeps the address, and the import reads the list
// through it later, so the list must outlive its use here.
void MultiBatchAdjustMainWidget::loadScreens(QList<ScreenDataInEditZone*>* screens)
{
    m_screens = screens;
    MultiBatchScreenStore::getInstance()->setScreens(screens);
    // Loading tabs can report a current tab while m_previewers still belongs to the old screens.
    // The link is cut until the new previewers exist, and the first one is shown by hand below.
    disconnect(m_view, &MultiBatchViewWidget::signal_tabCurrentChanged, this,
               &MultiBatchAdjustMainWidget::slot_tabCurrentChanged);
    m_view->loadScreens(screens);
    deletePreviewers();
    for (ScreenDataInEditZone* screen : screens ? *screens : QList<ScreenDataInEditZone*>())
        m_previewers << new MultiBatchScreenPreviewerWidget(screen->cabinets, screen->devicePoints, false, nullptr);
    if (!m_previewers.isEmpty()) {
        m_current = m_previewers.first();
        m_current->show();
    }
    connect(m_view, &MultiBatchViewWidget::signal_tabCurrentChanged, this,
            &MultiBatchAdjustMainWidget::slot_tabCurrentChanged);
    m_view->refreshOriginalValues(true);
    m_batchList->requestRectListShow();
    // The flash controller works on the cabinets given here, so they are renewed along with the
    // screens.
    m_solidController->setCabinets(MultiBatchScreenStore::getInstance()->getAllCabinets());
}

// For a resumed run the type is set before the parts switch over, because slots here read it:
// slot_batchAndOriginalWidgetIsDisabeld, for one, keeps import, export and save off while it is
// set. A new adjustment needs no more than the type.
void MultiBatchAdjustMainWidget::setAdjustMode(bool newAdjustment)
{
    if (newAdjustment) {
        modelMw()->setOpreType(BatchModelManager::WithoutColorimeter);
        return;
    }
    modelMw()->setOpreType(BatchModelManager::ResumedAdjustment);
    m_save->setBtnEnabled(false);
    m_import->setBtnEnabled(false);
    m_export->setBtnEnabled(false);
    m_view->enterRunningMode();
    m_batchList->loadRunningBatches();
    m_panel->enterRunningMode();
}

// --- panel wiring ----------------------------------------------------------

void MultiBatchAdjustMainWidget::slot_updateItemColorValue()
{
    m_view->refreshOriginalValues(false);
}

void MultiBatchAdjustMainWidget::slot_useIsFixUpdateParamWidget(bool fixed)
{
    m_panel->setAdjustAreaDisabled(fixed);
}

void MultiBatchAdjustMainWidget::slot_currentPreviewColor(Qt::GlobalColor color)
{
    m_panel->setPreviewColor(color);
}

// Save follows the flag: it becomes available when the batch operations and the original values
// are locked, and goes off when they are released. In a resumed run the three file buttons stay
// off whatever the flag says.
void MultiBatchAdjustMainWidget::slot_batchAndOriginalWidgetIsDisabeld(bool disabled)
{
    m_batchList->setBatchOperationsDisabled(disabled);
    m_view->setOriginalValueDisabled(disabled);
    if (modelMw()->getOpreType() == BatchModelManager::ResumedAdjustment) {
        m_save->setBtnEnabled(false);
        m_import->setBtnEnabled(false);
        m_export->setBtnEnabled(false);
    } else {
        m_save->setBtnEnabled(disabled);
    }
}

void MultiBatchAdjustMainWidget::slot_loadBatchItemsList()
{
    m_panel->setBalanceBatchNames(m_batchList->otherBatchNames());
}

void MultiBatchAdjustMainWidget::slot_setStatusBarMsg(QString text, bool ok)
{
    showStatusMessage(text, ok);
}

// Restarting the timer gives a new message its full time, even when an older one was about to run
// out. The colour goes into the style as a hex name: the grey of a good message becomes #e6e6e6,
// the red of a failure #f04646.
void MultiBatchAdjustMainWidget::showStatusMessage(const QString& text, bool ok)
{
    m_statusTimer->stop();
    const QColor color = ok ? QColor(230, 230, 230) : QColor(240, 70, 70);
    m_statusLabel->setStyleSheet(QStringLiteral("color:") + color.name() + QStringLiteral(";font: SimSun Arial;"));
    m_statusLabel->setText(text);
    m_statusTimer->start(StatusMs);
}

// The timer repeats by default, so it is stopped once the text is gone.
void MultiBatchAdjustMainWidget::slot_cancelStatusBar()
{
    m_statusLabel->setText(QString());
    m_statusTimer->stop();
}

// A new object name alone does not restyle a widget, so the sheet is set on the buttons again
// afterwards. With id 1 the brightness button is named open and the other two close. An id outside
// 0 to 2 keeps the names and just renews the style.
void MultiBatchAdjustMainWidget::nameCorrectionButtons(int id)
{
    if (id >= 0 && id <= 2) {
        m_correctOff->setObjectName(id == 0 ? QStringLiteral("ColseCorrect_open") : QStringLiteral("ColseCorrect_close"));
        m_correctBright->setObjectName(id == 1 ? QStringLiteral("BrightnessCorrect_open")
                                               : QStringLiteral("BrightnessCorrect_close"));
        m_correctChroma->setObjectName(id == 2 ? QStringLiteral("ChormaCorrect_open")
                                               : QStringLiteral("ChormaCorrect_close"));
    }
    for (QToolButton* b : {m_correctOff, m_correctBright, m_correctChroma})
        b->setStyleSheet(m_moduleStyle);
}

// The buttons take the requested look at once; the handler connected in the constructor later
// confirms it or puts it back. m_requestedType must be set before the command goes out, or an
// early answer would be ignored.
void MultiBatchAdjustMainWidget::slot_correctTypebuttonClicked(int id)
{
    if (id < 0 || id > 2) {
        nameCorrectionButtons(-1);
        return;
    }
    nameCorrectionButtons(id);
    m_requestedType = id;
    // Id 1 sends on with BrightnessMode, id 2 on with ChromaMode, and id 0 off, with ChromaMode as
    // the mode argument.
    const bool on = id != 0;
    const int mode = id == 1 ? CoefAdjuestCmd::BrightnessMode : CoefAdjuestCmd::ChromaMode;
    CoefAdjuestCmd::getInstance()->setCorrectionOn(MultiBatchScreenStore::getInstance()->getAllCards(), on, mode);
}

// --- previewers ------------------------------------------------------------

void MultiBatchAdjustMainWidget::showCurrentPreviewer()
{
    // Tab changes, selected areas and area updates end here, so they bring back a previewer the
    // user has hidden. The flag and the switch button are set along with it; otherwise the next
    // press of the button would flip from the wrong state.
    if (!m_current)
        return;
    m_current->show();
    m_previewerVisible = true;
    m_windowSwitch->setChecked(true);
    keepClearOfPreviewer();
}

// Needs both windows visible, which is why it is called from the show event as well as from
// showCurrentPreviewer: whichever comes last finds the condition met.
void MultiBatchAdjustMainWidget::keepClearOfPreviewer()
{
    if (isVisible() && m_current && m_current->isVisible())
        ScreenFit::keepClear(this, m_current->frameGeometry());
}

void MultiBatchAdjustMainWidget::showEvent(QShowEvent* event)
{
    FramelessWindow::showEvent(event);
    keepClearOfPreviewer();
}

// An index of -1, or one past the end such as 2 with two previewers, leaves no current previewer.
// The other slots therefore test m_current before they use it.
void MultiBatchAdjustMainWidget::slot_tabCurrentChanged(int index)
{
    if (m_current)
        m_current->hide();
    m_current = index >= 0 && index < m_previewers.size() ? m_previewers.at(index) : nullptr;
    showCurrentPreviewer();
}

void MultiBatchAdjustMainWidget::nameScreenButtons()
{
    m_mainScreen->setObjectName(m_secondScreenFlag ? QStringLiteral("MainScreenDisplay_Close")
                                                   : QStringLiteral("MainScreenDisplay_Open"));
    m_secondScreen->setObjectName(m_secondScreenFlag ? QStringLiteral("SecondScreenDisplay_Open")
                                                     : QStringLiteral("SecondScreenDisplay_Close"));
    m_mainScreen->setStyleSheet(m_moduleStyle);
    m_secondScreen->setStyleSheet(m_moduleStyle);
}

void MultiBatchAdjustMainWidget::slot_screenDisplaybuttonClicked(int)
{
    m_secondScreenFlag = !m_secondScreenFlag;
    if (m_current) {
        m_current->setExtendMode(m_secondScreenFlag);
        showCurrentPreviewer();
    }
    nameScreenButtons();
}

void MultiBatchAdjustMainWidget::slot_screenVisibleBtnClicked()
{
    m_previewerVisible = !m_previewerVisible;
    m_windowSwitch->setChecked(m_previewerVisible);
    if (m_current)
        m_current->setVisible(m_previewerVisible);
    // Showing the previewer can take the keyboard away. Bringing the focus back keeps the
    // shortcuts in keyPressEvent working.
    setFocus(Qt::OtherFocusReason);
    activateWindow();
}

// Handles the Shift shortcuts: H hides or shows the previewer, E switches its extended mode and F1
// its hints. H and E change the same flags as the tool bar, so keys and buttons stay in step.
// Shift must be the sole modifier and a previewer must exist; Ctrl+Shift+H, for example, triggers
// nothing here.
void MultiBatchAdjustMainWidget::keyPressEvent(QKeyEvent* event)
{
    // While a batch item is being edited the keys belong to its text, so a capital H does not hide
    // the previewer.
    if (m_batchList->isCurrentItemEditing()) {
        FramelessWindow::keyPressEvent(event);
        return;
    }
    if (event->modifiers() == Qt::ShiftModifier && m_current) {
        switch (event->key()) {
        case Qt::Key_H:
            m_previewerVisible = !m_previewerVisible;
            m_current->setVisible(m_previewerVisible);
            m_windowSwitch->setChecked(m_previewerVisible);
            break;
        case Qt::Key_E:
            m_secondScreenFlag = !m_secondScreenFlag;
            m_current->setExtendMode(m_secondScreenFlag);
            nameScreenButtons();
            break;
        case Qt::Key_F1:
            m_tips = !m_tips;
            m_current->setHintVisible(m_tips);
            break;
        default:
            break;
        }
    }
    // The previewer must not hold the keyboard, or the next shortcut would go to it and not to
    // this window.
    if (m_current)
        m_current->setFocusPolicy(Qt::NoFocus);
    setFocus(Qt::OtherFocusReason);
    activateWindow();
    FramelessWindow::keyPressEvent(event);
}

// Position and size come from different fields: an area at (128, 64) on the screen whose first
// rectangle is 32 by 16 at (10, 10) gives 32 by 16 at (128, 64). With no rectangle the size is
// zero at the same position.
QRect MultiBatchAdjustMainWidget::areaRect(const ScanBoardSelectedAreaInfo& area)
{
    const QRect first = area.SelectedRectInSB.isEmpty() ? QRect() : area.SelectedRectInSB.first();
    return QRect(area.SelectedSbPosInScreen, first.size());
}

// Screens are matched by name. An area without scan board information cannot be assigned to a
// screen and is left out, as are null entries.
QList<QRect> MultiBatchAdjustMainWidget::areaRectsOnScreen(const QList<ScanBoardSelectedAreaInfo*>& areas,
                                                           const QString& screen) const
{
    QList<QRect> out;
    for (const ScanBoardSelectedAreaInfo* area : areas)
        if (area && area->getScanBoardInfo() && area->getScanBoardInfo()->getScreenName() == screen)
            out << areaRect(*area);
    return out;
}

// Takes the batches marked for display and their areas on the current screen. In a resumed run
// these are the apply areas, whatever the argument says; otherwise they are the sample areas, with
// the apply areas added on request.
QList<QRect> MultiBatchAdjustMainWidget::collectDisplayedAreaRects(bool withApplyAreas) const
{
    const QString screen = m_view->getCurrentScreenName();
    const bool running = modelMw()->getOpreType() == BatchModelManager::ResumedAdjustment;
    QList<QRect> out;
    for (SingleBatchData* batch : batchesInUuidOrderMw()) {
        if (!batch || !batch->getIsDisplayScreen())
            continue;
        if (running) {
            out += areaRectsOnScreen(batch->getListApplyAreaInfo(), screen);
            continue;
        }
        out += areaRectsOnScreen(batch->getListAreaInfo(), screen);
        if (withApplyAreas)
            out += areaRectsOnScreen(batch->getListApplyAreaInfo(), screen);
    }
    return out;
}

// The display mark of a batch plays no part here, unlike in collectDisplayedAreaRects. The first
// batch with the reference name is taken, and an unknown name leaves just the selected batch's
// areas.
QList<QRect> MultiBatchAdjustMainWidget::collectBalanceAreaRects(const QString& referenceBatchName) const
{
    const QString screen = m_view->getCurrentScreenName();
    QList<QRect> out;
    // With no batch selected only the reference batch's areas are shown.
    if (SingleBatchData* selected = modelMw()->getBatchData(modelMw()->getSelectedBatchUuid()))
        out += areaRectsOnScreen(selected->getListAreaInfo(), screen);
    for (SingleBatchData* batch : batchesInUuidOrderMw())
        if (batch && batch->getBatchName() == referenceBatchName) {
            out += areaRectsOnScreen(batch->getListAreaInfo(), screen);
            break;
        }
    return out;
}

void MultiBatchAdjustMainWidget::slot_selectArea(QList<QRect> rects)
{
    if (!m_current)
        return;
    m_current->showSelectAreas(rects);
    showCurrentPreviewer();
}

void MultiBatchAdjustMainWidget::slot_rectListShow()
{
    slot_applyAndSampleRectListShow(false);
}

void MultiBatchAdjustMainWidget::slot_applyAndSampleRectListShow(bool withApplyAreas)
{
    if (!m_current)
        return;
    m_current->showColorAreas(collectDisplayedAreaRects(withApplyAreas));
    showCurrentPreviewer();
}

// Drawing the areas also shows the previewer, which can take the activation, so this window is
// activated again for further work in the list.
void MultiBatchAdjustMainWidget::slot_batchInfoRectListShow()
{
    slot_rectListShow();
    activateWindow();
}

void MultiBatchAdjustMainWidget::slot_balanceAdjustRectListShow(QString referenceBatchName)
{
    if (!m_current)
        return;
    m_current->showColorAreas(collectBalanceAreaRects(referenceBatchName));
    showCurrentPreviewer();
}

// The previewer has no parent and would stay on the screen after this window closes, so it is
// hidden here. releaseScreens runs once more in the destructor and has to accept that second call.
void MultiBatchAdjustMainWidget::closeEvent(QCloseEvent* event)
{
    emit signal_multiBatchAdjustMainWidgetClosed();
    if (m_current)
        m_current->hide();
    m_view->releaseScreens();
    event->accept();
}

// --- files and flash -------------------------------------------------------

bool MultiBatchAdjustMainWidget::checkImportedAreas(const BatchModelManager& checked,
                                                    const QList<ScreenDataInEditZone*>& screens, QString* why)
{
    return checkImportedBatchAreas(checked, screens, why);
}

// A cancelled or refused file leaves the run as it was. An accepted one replaces the batches, run
// type, selection and precision together, and the list, panel and view are refreshed last, when
// the model is complete.
void MultiBatchAdjustMainWidget::slot_importToolBtnClicked()
{
    const QString path = ModalSeam::getOpenFileName(this, tr("Open File"), QDir::homePath(),
                                                    tr("Xml file") + QStringLiteral(" (*.xml)"));
    if (path.isEmpty())
        return;
    if (!MultiBatchFileIO::checkBatchXmlFile(path)) {
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Import failed：invalid xml file!"), tr("OK"));
        return;
    }
    // Loaded and checked on the side: the model is replaced only by a file
    // that passed both.
    BatchModelManager fresh;
    QString why;
    if (!MultiBatchFileIO::loadBatchXml(path, &fresh, &why)) {
        qWarning().noquote() << "multi-batch import:" << why;
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Import failed!"), tr("OK"));
        return;
    }
    if (!checkImportedAreas(fresh, m_screens ? *m_screens : QList<ScreenDataInEditZone*>(), &why)) {
        qWarning().noquote() << "multi-batch import:" << why;
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Regional data is not correct, please reset!"),
                                            tr("OK"));
        return;
    }
    BatchModelManager* m = modelMw();
    m->clearBatches();
    // The batches are taken out of the local model and given the shared one as parent, because the
    // local model is destroyed at the end of this slot and must not own them by then.
    const QList<SingleBatchData*> batches = fresh.takeBatches();
    for (SingleBatchData* batch : batches)
        batch->setParent(m);
    // The run type is set before the batches go in, as in the start dialog, because it affects
    // what the model adds to a batch.
    m->setOpreType(fresh.getOpreType());
    m->setSelectedBatchUuid(fresh.getSelectedBatchUuid());
    m->setColorMiterPrecision(fresh.getColorMiterPrecision());
    m->setBatchList(batches);
    // Makes prepareResultCoefficients read the normal results and not the temporary ones.
    m->setIsAdjustNomal(true);
    m_batchList->reloadBatchItems();
    m_panel->resetAfterImport();
    m_view->reloadAfterImport();
}

void MultiBatchAdjustMainWidget::slot_exportToolBtnClicked()
{
    const QString path =
        ModalSeam::getSaveFileName(this, tr("Save File"), QString(), tr("Xml file") + QStringLiteral(" (*.xml)"));
    if (path.isEmpty())
        return;
    if (MultiBatchFileIO::exportBatchXml(path, modelMw()))
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Save sucess!"), tr("OK"));
    else
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Save fault!"), tr("OK"));
}

double MultiBatchAdjustMainWidget::roundToDecimals(double value, int decimals)
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::roundToDecimals(value, decimals);
}

// Copies the coefficients to be saved into the result object of each batch, which
// saveAdjustmentFile reads afterwards. A batch without sample areas, or without one of the two
// objects, ends the loop with false; the batches before it have been overwritten by then.
bool MultiBatchAdjustMainWidget::prepareResultCoefficients()
{
    const bool normal = modelMw()->getIsAdjustNomal();
    for (SingleBatchData* batch : batchesInUuidOrderMw()) {
        if (!batch || batch->getListAreaInfo().isEmpty())
            return false;
        const BatchCoefficient* from = normal ? batch->getResultAdjustBatchCoef() : batch->getResultTempAdjustBatchCoef();
        if (!from || !batch->getResultBatchCoef())
            return false;
        int v[9];
        batchCoefToArray(*from, v);
        arrayToBatchCoef(v, *batch->getResultBatchCoef());
    }
    return true;
}

// The map is keyed by batch index. Fewer than two batches, or one without state data or original
// coefficients, gives false; in the second case the map can already hold the batches before it.
bool MultiBatchAdjustMainWidget::collectOriginalCoefficients(CoefMap& out) const
{
    out.clear();
    const QList<SingleBatchData*> batches = batchesInUuidOrderMw();
    if (batches.size() < 2)
        return false;
    for (SingleBatchData* batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty() || !batch->getOriginalCoef())
            return false;
        CoefValues c;
        batchCoefToArray(*batch->getOriginalCoef(), c.v);
        out[batch->getBatchIndex()] = c;
    }
    return true;
}

// A batch without measurements is left out of the map and does not make the call fail. The map is
// not cleared here, so the caller passes an empty one.
bool MultiBatchAdjustMainWidget::collectMeasuredGamuts(GamutMap& out) const
{
    const QList<SingleBatchData*> batches = batchesInUuidOrderMw();
    if (batches.size() < 2)
        return false;
    for (SingleBatchData* batch : batches) {
        if (!batch || batch->getBatchGunCfg().isEmpty())
            continue;
        GamutValues g;
        for (const GunMeasurementPrecision* gun : batch->getBatchGunCfg()) {
            // A colour takes three places: luminance, x and y. Colour 1 fills places 3, 4 and 5,
            // and colour 2 ends at place 8, so values outside 0 to 2 are skipped. Of two
            // measurements of one colour the later one stays.
            const int colour = gun->GMPColor;
            if (colour < 0 || colour > 2)
                continue;
            // Luminance keeps two decimals and the coordinates four, so 0.31274 is stored as
            // 0.3127.
            g[colour * 3] = roundToDecimals(double(gun->Lum), 2);
            g[colour * 3 + 1] = roundToDecimals(double(gun->Cx), 4);
            g[colour * 3 + 2] = roundToDecimals(double(gun->Cy), 4);
        }
        out.emplace(batch->getBatchIndex(), g);
    }
    return true;
}

// Builds the whole content before asking for a path, so unusable data ends the save without a file
// dialog. False means that the data or the writing failed. A cancelled file dialog returns true,
// so that slot_saveToolBtnClicked reports no failure.
bool MultiBatchAdjustMainWidget::saveAdjustmentFile()
{
    if (!prepareResultCoefficients())
        return false;
    const int type = modelMw()->getOpreType();
    const bool measured = type != BatchModelManager::WithoutColorimeter && type != BatchModelManager::ResumedAdjustment;
    GamutMap gamuts;
    collectMeasuredGamuts(gamuts);
    CoefMap originals;
    collectOriginalCoefficients(originals);
    const QList<SingleBatchData*> batches = batchesInUuidOrderMw();
    if (batches.size() < 2)
        return false;
    // Batch names are the keys of the file's gamut map: two alike would lose one.
    QSet<QString> names;
    for (SingleBatchData* batch : batches) {
        // State data is required because its first entry is read without a test when the file
        // content is filled.
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        if (names.contains(batch->getBatchName())) {
            CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Two batches have the same name."), tr("Ok"));
            return false;
        }
        names.insert(batch->getBatchName());
    }
    // prepareResultCoefficients has already checked and filled the result objects, so they are
    // read here without a null test.
    CoefMap current;
    for (SingleBatchData* batch : batches) {
        CoefValues c;
        batchCoefToArray(*batch->getResultBatchCoef(), c.v);
        current[batch->getBatchIndex()] = c;
    }
    GamutMap batchGamuts;
    GamutValues reference;
    if (!calcBatchGamuts(measured, gamuts, originals, current, batchGamuts, reference)) {
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Save fault!"), tr("Ok"));
        return false;
    }
    ColorGamutInfo info;
    for (SingleBatchData* batch : batches) {
        const auto it = batchGamuts.find(batch->getBatchIndex());
        // A batch that calcBatchGamuts left out gets default values, so its name still has an
        // entry in the gamut map.
        const GamutValues g = it == batchGamuts.end() ? GamutValues() : it->second;
        // An entry already in the map is freed first, because insert would overwrite its pointer.
        delete info.BatchColorGamut.value(batch->getBatchName(), nullptr);
        info.BatchColorGamut.insert(batch->getBatchName(), arrayToBatchGamut(g.v));
        info.DicBatchName.insert(batch->getBatchIndex(), batch->getBatchName());
        auto* coef = new BatchCoefficient;
        int v[9];
        batchCoefToArray(*batch->getResultBatchCoef(), v);
        arrayToBatchCoef(v, *coef);
        info.ExtendCoefResult.insert(batch->getBatchIndex(), coef);
        auto* state = new BatchStateData;
        *state = *batch->getBatchSData().first();
        // Measurements of the first state and of the batch are joined into one list: three in each
        // give six. They are copied singly, so the list holds none of the model's own objects.
        QList<GunMeasurementPrecision*> guns;
        for (const GunMeasurementPrecision* g0 : state->getGunMPrecision()) {
            auto* copy = new GunMeasurementPrecision;
            *copy = *g0;
            guns << copy;
        }
        for (const GunMeasurementPrecision* g0 : batch->getBatchGunCfg()) {
            auto* copy = new GunMeasurementPrecision;
            *copy = *g0;
            guns << copy;
        }
        state->setGunMPrecision(guns);
        info.BatchSData.insert(batch->getBatchIndex(), state);
    }
    delete info.ExtendCG;
    info.ExtendCG = arrayToBatchGamut(reference.v);
    const QString path =
        ModalSeam::getSaveFileName(this, tr("Save File"), QDir::homePath(), tr("File Type") + QStringLiteral("( *.lxy)"));
    if (path.isEmpty())
        return true;
    QString error;
    if (!MultiBatchFileIO::saveLxyFile(path, info, &error)) {
        qWarning().noquote() << "multi-batch save:" << error;
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Save fault!"), tr("Ok"));
        return false;
    }
    CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Save successful!"), tr("Ok"));
    return true;
}

void MultiBatchAdjustMainWidget::slot_saveToolBtnClicked()
{
    if (!saveAdjustmentFile())
        CustomMegBox::informationMessageBox(this, tr("info"), tr("Unable to save the adjusted data!"), tr("Ok"));
}

// The wait window stays up while the controller works and comes down in
// slot_completedSaveScanBoardParameters, when the answer arrives.
void MultiBatchAdjustMainWidget::slot_solidToolBtnClicked()
{
    m_processing->setProcessingText(tr("Soliding..."));
    m_processing->show();
    if (!m_solidController->saveCoefficientToSpiFlash()) {
        // Nothing went out; the controller still reports, but never leave the wait up.
        m_processing->setVisible(false);
    }
}

// Also runs after a start that sent nothing, when the wait window is already hidden; hiding it
// again changes nothing.
void MultiBatchAdjustMainWidget::slot_completedSaveScanBoardParameters(void*, bool ok)
{
    m_processing->setVisible(false);
    CustomMegBox::informationMessageBox(this, tr("Tips"), ok ? tr("Solid success!") : tr("Solid failure!"), tr("OK"));
}
