/*
 * Picks a seam adjust file, checks it against the screen it names, and writes its factors to the
 * cards or takes them back. Loading fills m_keepers, and matching maps the file's devices onto the
 * screen's devices by rewriting the device stored in each keeper. Restore and repeal both go
 * through startOperation, which runs three asynchronous steps on one SeamDataControl: reload from
 * flash, write, save to flash. Each step starts from the finished signal of the one before, and a
 * failure at any step ends in endOperation. While m_control is set an operation is running, and
 * loading and both buttons refuse to act.
 */
#include "SeamAdjustRestoreDialog.h"

#include "AdjustRectInfo.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamCabinetKey.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"

#include "CabinetInfo.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "Dialog_Processing.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "ScreenDataInEditZone.h"
#include "TitleBar.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// Stays at file scope because Q_INIT_RESOURCE can't be used inside a namespace, such as the
// unnamed one below.
static void initRestoreDialogResources()
{
    // When the resources are linked in from a static library, they are registered only through
    // this call, and the ":/qss" file read in the constructor would not be found without it.
    Q_INIT_RESOURCE(seam);
}

namespace {

// The small size applies while the match area is hidden, the large one while it is shown;
// showMatchArea switches between them.
constexpr int SmallWidth = 545;
constexpr int SmallHeight = 282;
constexpr int LargeWidth = 585;
constexpr int LargeHeight = 492;

const char* const CaptionStyle
    = "QLabel{background-color:rgb(69, 69, 69);color:rgb(210,210,210);font: SimSun Arial;}";
// The path and screen fields only show: disabled, yet light on dark like
// the captions beside them, not the desktop's grey on light grey.
const char* const ShownFieldStyle
    = "QLineEdit,QLineEdit:disabled{background-color:rgb(56, 56, 56);color:rgb(210,210,210);"
      "border:1px solid rgb(29,29,32);}";

QLabel* separator(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12)"));
    return label;
}

} // namespace

// One restore or repeal in flight: the queue, its models and the sent
// copies of the keepers it reads, and the monitor pause it holds.
struct SeamAdjustRestoreDialog::Operation
{
    // True for a repeal, false for a restore. It is kept here because the reload step is common to
    // both and its slot must know which write comes next.
    bool backOut = false;
    // Owned here. The sent model is built on these pointers, so they must outlive it.
    QList<CabinetAdjustKeeper*> copies;
    SeamAdjustDataSentModel* sentModel = nullptr;
    SeamAdjustHWDataSaveModel* saveModel = nullptr;
    SeamAdjustDataModel* dataModel = nullptr;
    // Type-erased handle from the pause factory; letting go of it is what ends this operation's
    // hold on the pause. It stays empty when no factory was set.
    std::shared_ptr<void> pause;

    // The models go before the copies they were built on. The pause is a member, so it is released
    // only after this body has run, when the models and copies are gone.
    ~Operation()
    {
        delete sentModel;
        delete saveModel;
        delete dataModel;
        qDeleteAll(copies);
    }
};

// The button style sheet has to be read before buildUi, which applies it to the buttons. If the
// resource can't be opened the string stays empty and the buttons keep their default look.
SeamAdjustRestoreDialog::SeamAdjustRestoreDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    initRestoreDialogResources();
    QFile style(QStringLiteral(":/qss/seamadjustment.css"));
    if (style.open(QIODevice::ReadOnly | QIODevice::Text))
        m_buttonStyleSheet = QString::fromUtf8(style.readAll());
    setAttribute(Qt::WA_ShowModal, true);
    // One dialog per use of the tool action: it goes when it is closed.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setStyleSheet(QStringLiteral("QDialog{background-color:rgb(69, 69, 69)}"));
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    if (TessmateSpace::TitleBar* bar = titleBar()) {
        if (QAbstractButton* close = bar->titleButton(4)) {
            close->setIcon(QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        }
        bar->setTitleButtonVisible(0, false);
    }
    // Made once and reused: the click slots show it and endOperation hides it.
    m_processingDialog = new Dialog_Processing(this);
    buildUi();
    retranslateUi();
    // Runs after buildUi since it needs the match frame and the hint label, and it also gives the
    // dialog its first fixed size.
    showMatchArea(false);
    raise();
}

SeamAdjustRestoreDialog::~SeamAdjustRestoreDialog()
{
    // A queue still running is stopped with its objects; its signals can
    // no longer reach the dialog.
    if (m_control) {
        // Disconnected before the delete so that nothing emitted while the queue goes down reaches
        // a half-destroyed dialog. The queue goes before m_operation because it holds raw pointers
        // to the models owned there.
        disconnect(m_control, nullptr, this, nullptr);
        delete m_control;
        m_control = nullptr;
    }
    m_operation.reset();
    freeKeepers();
}

// Builds the rows from top to bottom and then takes over the base dialog's button row. Texts are
// left to retranslateUi, apart from the "..." on the browse button, which needs no translation.
void SeamAdjustRestoreDialog::buildUi()
{
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(15);

    auto* upper = new QHBoxLayout;
    upper->setContentsMargins(10, 0, 10, 0);
    upper->addWidget(separator(this));
    content->addLayout(upper);

    auto captionLabel = [this]() {
        auto* label = new QLabel(this);
        label->setFixedSize(122, 30);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QString::fromLatin1(CaptionStyle));
        return label;
    };
    auto* fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(24, 0, 32, 0);
    fileRow->setSpacing(15);
    m_fileCaption = captionLabel();
    m_filePathEdit = new LineEditEx(this);
    m_filePathEdit->setFixedSize(281, 30);
    m_filePathEdit->setEnabled(false);
    m_filePathEdit->setStyleSheet(QString::fromLatin1(ShownFieldStyle));
    m_browseButton = new PushButtonEx(this);
    // Buttons take at least the design's width, more for a longer caption.
    m_browseButton->setMinimumWidth(30);
    m_browseButton->setFixedHeight(30);
    m_browseButton->setText(QStringLiteral("..."));
    // The object name is set before the style sheet, so that a sheet rule that selects by name
    // finds it when the sheet is applied.
    m_browseButton->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    m_browseButton->setStyleSheet(m_buttonStyleSheet);
    fileRow->addWidget(m_fileCaption);
    fileRow->addWidget(m_filePathEdit);
    fileRow->addWidget(m_browseButton);
    fileRow->addStretch();
    content->addLayout(fileRow);

    auto* screenRow = new QHBoxLayout;
    screenRow->setContentsMargins(24, 0, 32, 0);
    screenRow->setSpacing(15);
    m_screenCaption = captionLabel();
    m_screenNameEdit = new LineEditEx(this);
    m_screenNameEdit->setFixedSize(281, 30);
    m_screenNameEdit->setEnabled(false);
    m_screenNameEdit->setStyleSheet(QString::fromLatin1(ShownFieldStyle));
    screenRow->addWidget(m_screenCaption);
    screenRow->addWidget(m_screenNameEdit);
    screenRow->addStretch();
    content->addLayout(screenRow);

    m_matchFrame = new QFrame(this);
    m_matchFrame->setContentsMargins(0, 0, 0, 0);
    m_matchFrame->setStyleSheet(QStringLiteral(
        "QFrame,QWidget{background-color:rgb(33,33,37);border:none;}"
        "QLineEdit,QLabel{background-color:rgb(56, 56, 56);color:rgb(210,210,210);}"
        "QComboBox{background-color:rgb(61, 61, 61);}"));
    auto* matchLayout = new QVBoxLayout(m_matchFrame);
    matchLayout->setContentsMargins(0, 10, 0, 0);
    matchLayout->setSpacing(5);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 25, 0);
    header->setSpacing(1);
    m_fileDevicesCaption = new QLabel(m_matchFrame);
    m_fileDevicesCaption->setFixedSize(230, 30);
    m_onlineDevicesCaption = new QLabel(m_matchFrame);
    m_onlineDevicesCaption->setFixedSize(230, 30);
    header->addWidget(m_fileDevicesCaption);
    header->addWidget(m_onlineDevicesCaption);
    header->addStretch();
    matchLayout->addLayout(header);
    auto* scrollRow = new QHBoxLayout;
    scrollRow->setContentsMargins(15, 0, 9, 0);
    auto* scrollHost = new QWidget(m_matchFrame);
    auto* scrollGrid = new QGridLayout(scrollHost);
    scrollGrid->setContentsMargins(0, 0, 0, 0);
    scrollGrid->setSpacing(0);
    auto* scroll = new QScrollArea(scrollHost);
    scroll->setWidgetResizable(true);
    auto* scrollContent = new QWidget(scroll);
    // The layout is put on the content widget before setWidget below; QScrollArea would not show
    // the content if its layout came later. matchDevices adds its rows to this layout.
    m_matchContentLayout = new QVBoxLayout(scrollContent);
    m_matchContentLayout->setObjectName(QStringLiteral("verticalLayout_addContent"));
    m_matchContentLayout->setContentsMargins(0, 0, 0, 0);
    m_matchContentLayout->setSpacing(18);
    scroll->setWidget(scrollContent);
    scrollGrid->addWidget(scroll, 0, 0);
    scrollRow->addWidget(scrollHost);
    matchLayout->addLayout(scrollRow);
    matchLayout->addStretch();
    auto* matchRow = new QHBoxLayout;
    matchRow->setContentsMargins(30, 0, 30, 0);
    matchRow->addWidget(m_matchFrame);
    content->addLayout(matchRow);

    auto* hintRow = new QHBoxLayout;
    hintRow->setContentsMargins(56, 0, 30, 0);
    m_hintLabel = new QLabel(this);
    m_hintLabel->setFixedSize(442, 30);
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setStyleSheet(QString::fromLatin1(CaptionStyle));
    hintRow->addWidget(m_hintLabel);
    hintRow->addStretch();
    content->addLayout(hintRow);

    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(10, -5, 10, 0);
    lower->addWidget(separator(this));
    content->addLayout(lower);
    setLayout(content);

    QHBoxLayout* buttons = buttonLayout();
    // Empties the base class's button row. Deleting a layout item does not delete its widget, so
    // the base's buttons are only hidden and pointers to them stay valid.
    while (QLayoutItem* item = buttons->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
    buttons->setContentsMargins(20, 0, 20, 10);
    buttons->setSpacing(20);
    buttons->addStretch();
    m_restoreButton = new PushButtonEx(this);
    m_repealButton = new PushButtonEx(this);
    for (PushButtonEx* button : {m_restoreButton, m_repealButton}) {
        button->setMinimumWidth(70);
        button->setFixedHeight(30);
        // Both stay disabled until loadFile has accepted a file.
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    setLooks(true);

    connect(m_browseButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_BrowseClicked);
    connect(m_restoreButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_RecoverClicked);
    connect(m_repealButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_RepealClicked);
}

// Needs the widgets from buildUi. It runs once from the constructor and again on each language
// change, so it may only set texts and must not reset any state.
void SeamAdjustRestoreDialog::retranslateUi()
{
    setWindowTitle(tr("恢复亮暗线"));
    if (TessmateSpace::TitleBar* bar = titleBar()) {
        if (QAbstractButton* close = bar->titleButton(4))
            close->setToolTip(tr("关闭"));
    }
    m_fileCaption->setText(tr("亮暗线调节文件"));
    m_screenCaption->setText(tr("显示屏"));
    m_fileDevicesCaption->setText(tr("文件中的设备"));
    m_onlineDevicesCaption->setText(tr("在线的设备"));
    m_hintLabel->setText(tr("提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原"));
    m_restoreButton->setText(tr("还原"));
    m_repealButton->setText(tr("撤销"));
}

void SeamAdjustRestoreDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TessmateSpace::EdgelessDialog::changeEvent(event);
}

// The list is neither copied nor owned, so it must stay alive as long as files may be loaded. It
// is read afresh at each load, and a null or empty list makes every load fail.
void SeamAdjustRestoreDialog::setCabinetListSource(QList<ScreenDataInEditZone*>* source)
{
    m_cabinetListSource = source;
}

// Keys are the screens' ids in the form QUuid::toString gives, braces included, since loadFile
// looks the name up by that text.
void SeamAdjustRestoreDialog::setScreenNameMap(const QMap<QString, QString>& names)
{
    m_screenNameMap = names;
}

// The factory is called once per operation, and what it returns is held until that operation's
// objects are deleted.
void SeamAdjustRestoreDialog::setPauseFactory(PauseFactory factory)
{
    m_pauseFactory = std::move(factory);
}

// Handed to the queue when an operation starts, so a change here takes effect with the next
// operation and not with one already running.
void SeamAdjustRestoreDialog::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
}

void SeamAdjustRestoreDialog::setButtonsEnabled(bool enabled)
{
    m_restoreButton->setEnabled(enabled);
    m_repealButton->setEnabled(enabled);
}

bool SeamAdjustRestoreDialog::isMatchAreaShown() const
{
    // isHidden tells whether the frame itself was hidden. isVisible would also be false whenever
    // the dialog is not on screen.
    return !m_matchFrame->isHidden();
}

// Joins port, name and id, for example "COM3 - Sender - 2". The file side and the screen side of a
// match row use the same form, so the two can be compared by eye.
QString SeamAdjustRestoreDialog::deviceLabel(const DeviceBaseInfo& device)
{
    return device.getCommPortName() + QStringLiteral(" - ") + device.getDeviceName() + QStringLiteral(" - ")
        + QString::number(int(device.getDeviceID()));
}

void SeamAdjustRestoreDialog::message(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

// Marks the button for the next sensible step by swapping the two object names. Qt does not
// restyle a widget when its name changes, so the style sheet is set again to make the new name
// count.
void SeamAdjustRestoreDialog::setLooks(bool restoreIsNext)
{
    m_restoreButton->setObjectName(restoreIsNext ? QStringLiteral("ActivedPushButton") : QStringLiteral("NoActivedPushButton"));
    m_repealButton->setObjectName(restoreIsNext ? QStringLiteral("NoActivedPushButton") : QStringLiteral("ActivedPushButton"));
    m_restoreButton->setStyleSheet(m_buttonStyleSheet);
    m_repealButton->setStyleSheet(m_buttonStyleSheet);
}

void SeamAdjustRestoreDialog::showMatchArea(bool shown)
{
    m_matchFrame->setVisible(shown);
    m_hintLabel->setVisible(shown);
    if (shown)
        setFixedSize(LargeWidth, LargeHeight);
    else
        setFixedSize(SmallWidth, SmallHeight);
}

// These lists belong together and must be emptied together: m_originalDevices has one entry per
// keeper, and m_mapping one per entry of m_fileDevices. An index into one of them would otherwise
// point at data from the earlier file.
void SeamAdjustRestoreDialog::freeKeepers()
{
    qDeleteAll(m_keepers);
    m_keepers.clear();
    m_originalDevices.clear();
    m_fileDevices.clear();
    m_mapping.clear();
}

void SeamAdjustRestoreDialog::slot_BrowseClicked()
{
    const QString path
        = ModalSeam::getOpenFileName(this, tr("打开文件"), QString(), QStringLiteral("file (*.saj)"));
    // A cancelled file dialog returns an empty path, and the file loaded before stays in use.
    if (path.isEmpty())
        return;
    loadFile(path);
}

// Replaces the loaded file and returns whether the new one was accepted. It is refused without a
// message while an operation runs. The earlier file is dropped before the new one is read, so a
// refused file leaves nothing loaded.
bool SeamAdjustRestoreDialog::loadFile(const QString& path)
{
    if (m_control)
        return false;
    m_seamFilePath = path;
    m_filePathEdit->setText(path);
    clearMatchRows();
    freeKeepers();
    QString error;
    // On failure the keepers may already be in m_keepers, because the rectangle check runs after
    // they are stored; hence the second freeKeepers.
    if (!loadSeamFile(error)) {
        freeKeepers();
        // Nothing of a refused file stays on show: the dialog is as if no
        // file had been chosen, the earlier screen's name with it.
        m_seamFilePath.clear();
        m_filePathEdit->clear();
        m_screenNameEdit->clear();
        setButtonsEnabled(false);
        showMatchArea(false);
        QString text = tr("请选择正确的亮暗线调节文件.");
        if (!error.isEmpty())
            text += QLatin1Char('\n') + error;
        message(text);
        return false;
    }
    setButtonsEnabled(true);
    // The cabinet pointers can be followed without a test here, as checkKeepers has refused any
    // keeper without one.
    for (const CabinetAdjustKeeper* keeper : qAsConst(m_keepers)) {
        const DeviceBaseInfo device = *keeper->getCabinetInfo()->getDeviceInfo();
        // A copy taken before any mapping overwrites the keeper's device. Three cabinets on
        // devices A, A and B give m_originalDevices A, A, B but m_fileDevices only A, B, so the
        // user matches each device once.
        m_originalDevices << device;
        if (!m_fileDevices.contains(device))
            m_fileDevices << device;
    }
    showMatchArea(!matchDevices());
    const QString id = m_screenId.toString();
    if (m_screenNameMap.contains(id))
        m_screenNameEdit->setText(m_screenNameMap.value(id));
    return true;
}

// Returns false with an empty error when there is no screen list, no matching screen or no
// readable keepers; the caller then shows its general text alone. The screen data is filled before
// the keepers are checked, because the check compares against it.
bool SeamAdjustRestoreDialog::loadSeamFile(QString& error)
{
    if (!m_cabinetListSource || m_cabinetListSource->isEmpty())
        return false;
    QByteArray json;
    QString name;
    if (!SeamDataSerializer::readSajFile(m_seamFilePath, json, name, &error))
        return false;
    const ScreenDataInEditZone* record = nullptr;
    // The name read from the file is the screen's id as text, not the name shown to the user. A
    // file from a screen that is not in the list is therefore refused.
    for (const ScreenDataInEditZone* candidate : qAsConst(*m_cabinetListSource)) {
        if (candidate && candidate->uuid.toString() == name) {
            record = candidate;
            break;
        }
    }
    if (!record)
        return false;
    m_screenId = record->uuid;
    m_screenDevices.clear();
    // The keys are pointers, so devices are compared by value and each is kept once. Null keys are
    // skipped. The resulting order is what m_mapping and the combo entries index into.
    for (auto it = record->devicePoints.cbegin(); it != record->devicePoints.cend(); ++it) {
        if (it.key() && !m_screenDevices.contains(*it.key()))
            m_screenDevices << *it.key();
    }
    // Own copies, because checkKeepers runs again at a button click, when the source list may have
    // changed since the file was loaded.
    m_screenCabinets.clear();
    for (const CabinetInfo* cabinet : record->cabinets) {
        if (cabinet)
            m_screenCabinets.push_back(std::make_unique<CabinetInfo>(*cabinet));
    }
    // loadKeepers can leave keepers in the list even when it fails, so they are deleted here. On
    // success m_keepers takes over ownership.
    QList<CabinetAdjustKeeper*> read;
    if (!SeamDataSerializer::loadKeepers(json, read)) {
        qDeleteAll(read);
        return false;
    }
    m_keepers = read;
    // Not mapped yet: a device unknown to the screen is still allowed, since the user can match it
    // later.
    return checkKeepers(error, false);
}

// Finds the screen's own record of a cabinet by key, not by address, and returns null if the
// screen has none. The pointer is valid until the next file is loaded.
const CabinetInfo* SeamAdjustRestoreDialog::screenCabinet(const CabinetInfo* cabinet) const
{
    for (const auto& own : m_screenCabinets) {
        if (SeamCabinetKey::sameKey(own.get(), cabinet))
            return own.get();
    }
    return nullptr;
}

// Runs twice: at load with mapped false, and before each operation with mapped true, when every
// cabinet must exist on the screen. Stops at the first problem and describes it in error.
bool SeamAdjustRestoreDialog::checkKeepers(QString& error, bool mapped) const
{
    for (const CabinetAdjustKeeper* keeper : m_keepers) {
        const CabinetInfo* cabinet = keeper->getCabinetInfo();
        if (!cabinet) {
            error = tr("文件中的箱体记录不完整。");
            return false;
        }
        // The card written is the screen's cabinet of that wiring. Until a
        // device the screen lacks is matched, only the file's own record
        // bounds its rectangles.
        const CabinetInfo* target = screenCabinet(cabinet);
        // Say the screen has device A only. A file cabinet on A that the screen lacks is refused
        // at once, as no matching could change that. One on device B passes at load, but is
        // refused after mapping if the chosen device has no such cabinet.
        if (!target && (mapped || m_screenDevices.contains(*cabinet->getDeviceInfo()))) {
            error = tr("文件中的箱体 %1 不在该屏上。").arg(SeamCabinetKey::make(cabinet));
            return false;
        }
        const CabinetInfo* bounds = target ? target : cabinet;
        const CabinetAdjustKeeper::Rects rects = keeper->rects();
        for (const AdjustRectData& rect : rects) {
            const QRect area = rect.area;
            // An empty text means the rectangle is accepted.
            const QString refused
                = SeamDataSerializer::rectRefusal(double(rect.AdjustValue), area.left(), area.top(), area.width(),
                                                  area.height(), bounds->getWidth(), bounds->getHeight());
            if (!refused.isEmpty()) {
                error = tr("文件中的箱体 %1：%2").arg(SeamCabinetKey::make(cabinet), refused);
                return false;
            }
        }
    }
    return true;
}

// The mapping is applied first because checkKeepers reads the devices stored in the keepers. On
// failure the file stays loaded, so the user can choose other devices and try again.
bool SeamAdjustRestoreDialog::checkMappedKeepers()
{
    applyMapping();
    QString error;
    if (checkKeepers(error, true))
        return true;
    message(tr("请选择正确的亮暗线调节文件.") + QLatin1Char('\n') + error);
    return false;
}

void SeamAdjustRestoreDialog::clearMatchRows()
{
    // Layouts don't own the widgets placed in them, so the combos and edits are deleted by hand.
    // The row layouts are items of the content layout and go in the loop below, which is why
    // m_deviceRows is only cleared.
    qDeleteAll(m_deviceCombos);
    qDeleteAll(m_deviceEdits);
    m_deviceCombos.clear();
    m_deviceEdits.clear();
    m_deviceRows.clear();
    while (QLayoutItem* item = m_matchContentLayout->takeAt(0))
        delete item;
    m_mapping.clear();
}

// Returns true when the user has nothing to choose. Otherwise it builds one row per file device
// and returns false. m_mapping is filled in both cases, because applyMapping relies on it even
// without rows.
bool SeamAdjustRestoreDialog::matchDevices()
{
    // Compared as sets: the same devices in another order need no matching,
    // and a file device the screen lacks must always be matched.
    bool same = m_fileDevices.size() == m_screenDevices.size();
    for (const DeviceBaseInfo& device : qAsConst(m_fileDevices))
        same = same && m_screenDevices.contains(device);
    clearMatchRows();
    // indexOf gives -1 for a device the screen lacks, which is also the mark for "not matched".
    for (int i = 0; i < m_fileDevices.size(); ++i)
        m_mapping << m_screenDevices.indexOf(m_fileDevices.at(i));
    if (same || m_fileDevices.isEmpty())
        return true;
    for (int row = 0; row < m_fileDevices.size(); ++row) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* edit = new LineEditEx(m_matchFrame);
        edit->setFixedSize(234, 40);
        edit->setText(deviceLabel(m_fileDevices.at(row)));
        edit->setEnabled(false);
        auto* combo = new ComboBoxEx(m_matchFrame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                     QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                                     QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
        combo->setFixedSize(254, 40);
        combo->setStyleSheet(QStringLiteral("QAbstractItemView::item{height:40px;}"));
        combo->blockSignals(true);
        // Entry 0 stands for no choice, so a combo index is the screen device's index plus one.
        // With screen devices A and B, a file device B has mapping 1 and starts on entry 2; an
        // unknown device has -1 and starts on entry 0.
        combo->addItem(tr("未知"));
        for (const DeviceBaseInfo& device : qAsConst(m_screenDevices))
            combo->addItem(deviceLabel(device));
        // A device the screen has too starts on itself.
        combo->setCurrentIndex(m_mapping.at(row) + 1);
        combo->blockSignals(false);
        // Connected after the starting entry is set, so building the rows does not run the slot.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SeamAdjustRestoreDialog::slot_currentIndexChanged);
        layout->addWidget(edit);
        layout->addWidget(combo);
        layout->addStretch();
        m_matchContentLayout->addLayout(layout);
        m_deviceRows << layout;
        m_deviceEdits << edit;
        m_deviceCombos << combo;
    }
    m_matchContentLayout->addStretch();
    return false;
}

// One slot serves all rows; the sender's place in m_deviceCombos is the row, and the same index is
// used in m_fileDevices and m_mapping.
void SeamAdjustRestoreDialog::slot_currentIndexChanged(int index)
{
    const int row = m_deviceCombos.indexOf(static_cast<ComboBoxEx*>(sender()));
    if (row < 0 || row >= m_fileDevices.size() || row >= m_mapping.size() || m_keepers.isEmpty())
        return;
    // Undoes the shift by one: entry 2 becomes screen device 1, while entry 0 or an index out of
    // range becomes -1.
    m_mapping[row] = index >= 1 && index - 1 < m_screenDevices.size() ? index - 1 : -1;
    applyMapping();
}

// Writes the chosen device into each keeper's cabinet, or the file's own device where nothing is
// chosen. It can be repeated freely because it starts from m_originalDevices. With A matched to B
// and B to A, reading the current devices instead would mix the two groups up on the next call.
void SeamAdjustRestoreDialog::applyMapping()
{
    // From the devices the file named, so one row's choice never moves the
    // cabinets of another row.
    for (int k = 0; k < m_keepers.size() && k < m_originalDevices.size(); ++k) {
        const int row = m_fileDevices.indexOf(m_originalDevices.at(k));
        const int target = row >= 0 && row < m_mapping.size() ? m_mapping.at(row) : -1;
        DeviceBaseInfo* device = m_keepers.at(k)->getCabinetInfo()->getDeviceInfo();
        *device = target >= 0 ? m_screenDevices.at(target) : m_originalDevices.at(k);
    }
}

// Without combos matchDevices found nothing to choose, so the answer is true; otherwise a single
// -1 blocks the operation.
bool SeamAdjustRestoreDialog::allDevicesMatched() const
{
    if (m_deviceCombos.isEmpty())
        return true;
    for (int target : m_mapping) {
        if (target < 0)
            return false;
    }
    return true;
}

void SeamAdjustRestoreDialog::slot_RecoverClicked()
{
    if (m_control)
        return;
    if (m_seamFilePath.isEmpty() || m_keepers.isEmpty()) {
        message(tr("请选择正确的亮暗线调节文件."));
        return;
    }
    // finishWrites sets 0 once a restore is written, so a second restore is refused until a repeal
    // has been written. The repeal slot tests for 1 in the same way.
    if (m_restoreState == 0) {
        message(tr("请先进行撤销操作."));
        return;
    }
    if (!allDevicesMatched()) {
        message(tr("请先为文件中的每台设备选择在线的设备."));
        return;
    }
    if (!checkMappedKeepers())
        return;
    // show returns at once, so the operation starts behind the notice, which stays up until
    // endOperation hides it.
    m_processingDialog->setTextLabelValue(tr("正在还原亮暗线，请稍候。"), false);
    m_processingDialog->show();
    startOperation(false);
}

void SeamAdjustRestoreDialog::slot_RepealClicked()
{
    if (m_control)
        return;
    // 1 means the last thing written was a repeal, so there is nothing to take back until a
    // restore has been written.
    if (m_restoreState == 1) {
        message(tr("请先进行还原操作."));
        return;
    }
    if (m_keepers.isEmpty()) {
        message(tr("请选择正确的亮暗线调节文件."));
        return;
    }
    if (!allDevicesMatched()) {
        message(tr("请先为文件中的每台设备选择在线的设备."));
        return;
    }
    if (!checkMappedKeepers())
        return;
    m_processingDialog->setTextLabelValue(tr("正在撤销亮暗线，请稍候。"), false);
    m_processingDialog->show();
    startOperation(true);
}

// Expects that no operation is running and that the keepers have passed checkMappedKeepers. It
// only starts the first step; the rest follows from the signals connected here.
void SeamAdjustRestoreDialog::startOperation(bool backOut)
{
    applyMapping();
    m_operation = std::make_unique<Operation>();
    m_operation->backOut = backOut;
    // Taken before anything is sent, so the pause covers the reload as well as the writes and the
    // save.
    if (m_pauseFactory)
        m_operation->pause = m_pauseFactory();
    // The queue works on copies made after applyMapping, so they carry the matched devices.
    // m_keepers stays free for the later opposite operation and for new choices in the match rows.
    for (const CabinetAdjustKeeper* keeper : qAsConst(m_keepers))
        m_operation->copies << new CabinetAdjustKeeper(*keeper);
    m_operation->sentModel = new SeamAdjustDataSentModel(m_operation->copies, nullptr);
    m_operation->saveModel = new SeamAdjustHWDataSaveModel({}, nullptr);
    m_operation->dataModel = new SeamAdjustDataModel();
    // The queue gets raw pointers only; Operation keeps ownership of the three models and has to
    // outlive the queue.
    m_control = new SeamDataControl(m_operation->dataModel, m_operation->sentModel, m_operation->saveModel, m_proxy);
    // Only the pair for this direction is connected. Both directions use the same flash signal, so
    // the slot chosen here decides which result text the user sees.
    if (backOut) {
        connect(m_control, &SeamDataControl::signal_backOutRestoreFinished, this,
                &SeamAdjustRestoreDialog::slot_backOutRestoreFinished);
        connect(m_control, &SeamDataControl::signal_saveToFlashFinished, this,
                &SeamAdjustRestoreDialog::slot_repealSaveToFlashFinished);
    } else {
        connect(m_control, &SeamDataControl::signal_restoreFinished, this,
                &SeamAdjustRestoreDialog::slot_restoreFinished);
        connect(m_control, &SeamDataControl::signal_saveToFlashFinished, this,
                &SeamAdjustRestoreDialog::slot_restoreSaveToFlashFinished);
    }
    // The file's cards first take back what their flash holds: the save
    // after the writes keeps the file's seams, not seams another session
    // left in RAM unsolidified.
    connect(m_control, &SeamDataControl::signal_recoverToUserFinished, this,
            &SeamAdjustRestoreDialog::slot_reloadFinished);
    // Called after all connections are made, so that a finished signal can't be missed however
    // early it comes.
    const bool started = m_control->reloadSentFromFlash();
    if (!started) {
        // Nothing went out and no signal follows.
        endOperation();
        message(backOut ? tr("撤销亮暗线失败.") : tr("还原亮暗线失败."));
    }
}

// Second step: starts the real write once the cards hold their flash state again. A signal from
// any queue but the current one is ignored.
void SeamAdjustRestoreDialog::slot_reloadFinished(QObject* control, bool ok)
{
    if (control != m_control || !m_operation)
        return;
    // Read out first, because endOperation gives m_operation away and the message below still
    // needs the direction.
    const bool backOut = m_operation->backOut;
    // When the reload failed, the short circuit keeps any write from going out, and the case is
    // handled like a write that could not start.
    const bool started = ok && (backOut ? m_control->backOutRestore() : m_control->restore());
    if (!started) {
        endOperation();
        message(backOut ? tr("撤销亮暗线失败.") : tr("还原亮暗线失败."));
    }
}

// Common end for success and failure. Callers show their message afterwards, when the processing
// notice is hidden and m_control is already null.
void SeamAdjustRestoreDialog::endOperation()
{
    if (m_control) {
        disconnect(m_control, nullptr, this, nullptr);
        // The queue is inside its own signal: it goes once that returned,
        // and its models and copies with it.
        SeamDataControl* control = m_control;
        m_control = nullptr;
        auto* operation = m_operation.release();
        // The connection has no receiver object, so the cleanup runs even if the dialog is closed
        // before the queue is deleted. destroyed comes from the QObject destructor, after the
        // queue's own, so the models and copies outlast all of it. The pause lasts until then too.
        connect(control, &QObject::destroyed, [operation]() { delete operation; });
        control->deleteLater();
    }
    // Has an effect only if no queue existed; otherwise release has already emptied the pointer.
    m_operation.reset();
    m_processingDialog->hide();
}

// Third step: after a successful write it has the result saved to flash, and finishFlash reports
// the end.
void SeamAdjustRestoreDialog::finishWrites(bool backOut, bool ok)
{
    if (!ok) {
        endOperation();
        message(backOut ? tr("撤销亮暗线失败.") : tr("还原亮暗线失败."));
        return;
    }
    // Recorded as soon as the writes succeeded, before the save. If the save then fails, the cards
    // still hold the written data, so the opposite operation is the next one allowed. A restore
    // gives 0 and highlights repeal; a repeal gives 1 and highlights restore.
    m_restoreState = backOut ? 1 : 0;
    setLooks(backOut);
    if (!m_control->saveSentDataToFlash()) {
        endOperation();
        message(backOut ? tr("撤销亮暗线失败.") : tr("还原亮暗线失败."));
    }
}

// The state and the button looks are left as finishWrites set them, whether the save worked or
// not.
void SeamAdjustRestoreDialog::finishFlash(bool backOut, bool ok)
{
    endOperation();
    if (backOut)
        message(ok ? tr("撤销亮暗线成功.") : tr("撤销亮暗线失败."));
    else
        message(ok ? tr("还原亮暗线成功.") : tr("还原亮暗线失败."));
}

// This slot and the three below only supply the direction, which the signals don't carry. The
// comparison drops signals from a queue that is no longer the current one.
void SeamAdjustRestoreDialog::slot_restoreFinished(QObject* control, bool ok)
{
    if (control == m_control)
        finishWrites(false, ok);
}

void SeamAdjustRestoreDialog::slot_backOutRestoreFinished(QObject* control, bool ok)
{
    if (control == m_control)
        finishWrites(true, ok);
}

void SeamAdjustRestoreDialog::slot_restoreSaveToFlashFinished(QObject* control, bool ok)
{
    if (control == m_control)
        finishFlash(false, ok);
}

void SeamAdjustRestoreDialog::slot_repealSaveToFlashFinished(QObject* control, bool ok)
{
    if (control == m_control)
        finishFlash(true, ok);
}
