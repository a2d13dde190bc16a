/*
 * Lets the user edit hot-backup pairs as cards on a canvas and hands the result out by signal.
 * setBackupInfo() has to come before setDevices(), which splits the entries into drawable and kept
 * ones, builds the strips, derives groups and links, fills the scene and starts a port state read.
 * A strip click brings a new card into the scene, whose signals then switch the strip off or on.
 * applyBackupData() gathers groups from the scene, links from the shared netportTransportData
 * store and roles from the cards. Confirm and reject empty that store.
 */
#include "GraphicalHotBackup.h"

#include "BackInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceItemWidget.h"
#include "Dialog_Processing.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupGroupItem.h"
#include "HotBackupScene.h"
#include "HotBackupTranslation.h"
#include "HotBackupView.h"
#include "LabelEx.h"
#include "LinkBKinfo.h"
#include "NoteGroupLabel.h"
#include "PushButtonEx.h"
#include "TitleBar.h"
#include "netportTransportData.h"

#include <QFile>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SeparatorThickness = 2;
constexpr int OuterMargin = 5;
constexpr int WindowWidth = 1050;
constexpr int WindowHeight = 600;
constexpr int ToolBarHeight = 40;
constexpr int ToolButtonSize = 30;
constexpr int ToolSpacing = 15;
constexpr int BottomBarHeight = 50;
// The strip column is 220 + 10 = 230 px wide, which leaves 20 px of this panel for the vertical
// scroll bar.
constexpr int DevicePanelWidth = 250;
constexpr int DeviceTitleHeight = 35;
constexpr int StripSpacing = 20;
constexpr int LegendHeight = 50;
constexpr int LegendEntryWidth = 160;

QLabel* separator(QWidget* parent, bool vertical = false)
{
    auto* s = new QLabel(parent);
    if (vertical)
        s->setFixedWidth(SeparatorThickness);
    else
        s->setFixedHeight(SeparatorThickness);
    s->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return s;
}

QFrame* editorFrame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

PushButtonEx* bottomButton(QWidget* parent, const char* objectName, int w, const QString& text)
{
    auto* b = new PushButtonEx(parent);
    b->setObjectName(QLatin1String(objectName));
    b->setFixedSize(w, 30);
    b->setText(text);
    return b;
}

// Both ends have to lie on the given port, name devices from the list and use outputs those
// devices have. With two outputs, port 0 and 1 pass while 2 and -1 fail. A pair that fails is kept
// aside by setDevices() and not drawn.
bool isDrawable(const BackInfo& b, const QString& port, const QList<DeviceBaseInfo*>& devices)
{
    if (b.MSTComName != port || b.SLVComName != port)
        return false;
    const DeviceBaseInfo* m = HotBackupTranslation::findDeviceById(devices, b.MSTDevice);
    const DeviceBaseInfo* s = HotBackupTranslation::findDeviceById(devices, b.SLVDevice);
    return m && s && b.MSTPort >= 0 && b.MSTPort < m->getPortCount() && b.SLVPort >= 0
        && b.SLVPort < s->getPortCount();
}

} // namespace

GraphicalHotBackup::GraphicalHotBackup(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    // Read before initLayout(), because initContent() gives this sheet to the scroll bars. If the
    // file does not open, m_styleSheet stays empty and the window is built all the same.
    QFile css(QStringLiteral(":/qss/hotbackup.css"));
    if (css.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray bytes = css.readAll();
        if (!bytes.isNull())
            m_styleSheet = QString::fromUtf8(bytes.constData());
    }
    initWindow();
    initLayout();
}

GraphicalHotBackup::~GraphicalHotBackup()
{
    // The strips and the view sit in this window's widget tree by now. Deleting a child takes it
    // out of its parent, so the base destructor does not free it a second time.
    qDeleteAll(m_deviceStrips);
    delete m_view;
}

void GraphicalHotBackup::initWindow()
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("热备份"));
    setMinimumSize(WindowWidth, WindowHeight);
    resize(WindowWidth, WindowHeight);
    setStyleSheet(QStringLiteral("GraphicalHotBackup{background:rgb(56,58,63);}"));
}

QToolButton* GraphicalHotBackup::toolButton(QWidget* parent, const QString& image, const QString& tip, bool enabled)
{
    auto* b = new QToolButton(parent);
    b->setFixedSize(ToolButtonSize, ToolButtonSize);
    const QString base = QStringLiteral(":/Resource/Image/graphicsBackup/") + image;
    // A single arg() call fills all four places, since it replaces each occurrence of %1. For the
    // image "1-1" the normal state becomes ":/Resource/Image/graphicsBackup/1-1_normal.png", so an
    // image name needs its _normal, _hover, _pressed and _disable files.
    b->setStyleSheet(QStringLiteral("QToolButton{background:rgb(56,58,63);border-image:url(%1_normal.png);}"
                                    "QToolButton:Hover{background:rgb(56,58,63);border-image:url(%1_hover.png);}"
                                    "QToolButton:Pressed{background:rgb(56,58,63);border-image:url(%1_pressed.png);}"
                                    "QToolButton:Disabled{background:rgb(56,58,63);border-image:url(%1_disable.png);}")
                         .arg(base));
    b->setToolTip(tip);
    b->setEnabled(enabled);
    return b;
}

QFrame* GraphicalHotBackup::initToolBar()
{
    QFrame* bar = editorFrame(this);
    bar->setFixedHeight(ToolBarHeight);
    auto toolSeparator = [bar]() {
        auto* s = new QLabel(bar);
        s->setFixedSize(1, 30);
        s->setStyleSheet(QStringLiteral("background:rgb(112,112,112);"));
        return s;
    };
    // The zoom-in button carries the "zoomout" images and the reverse.
    m_zoomInBtn = toolButton(bar, QStringLiteral("zoomout"), tr("放大"), false);
    // The enabled flags given to the zoom and 1:1 buttons hold until the view first reports
    // scaleChanged; from then on slot_scaleChanged() sets them from the view.
    m_zoomOutBtn = toolButton(bar, QStringLiteral("zoomin"), tr("缩小"), true);
    m_onePastOneBtn = toolButton(bar, QStringLiteral("1-1"), QStringLiteral("1:1"), false);
    m_fitBtn = toolButton(bar, QStringLiteral("scale"), tr("自适应"), true);
    m_clearDeviceBtn = toolButton(bar, QStringLiteral("trash"), tr("删除所有设备"), true);
    m_clearDataBtn = toolButton(bar, QStringLiteral("clean2"), tr("删除所有数据"), true);
    m_refreshBtn = toolButton(bar, QStringLiteral("sync"), tr("刷新"), true);
    connect(m_zoomInBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_zoomInBtnClicked);
    connect(m_zoomOutBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_zoomOutBtnClicked);
    connect(m_onePastOneBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_onePastOneBtnClicked);
    connect(m_fitBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_fitInBtnClicked);
    connect(m_clearDeviceBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_clearDeviceBtnClicked);
    connect(m_clearDataBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_clearDataBtnClicked);
    connect(m_refreshBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_refreshBtnClicked);
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(ToolSpacing);
    row->setContentsMargins(ToolSpacing, 0, ToolSpacing, 0);
    row->addWidget(m_zoomInBtn);
    row->addWidget(m_zoomOutBtn);
    row->addWidget(toolSeparator());
    row->addWidget(m_onePastOneBtn);
    row->addWidget(m_fitBtn);
    row->addWidget(toolSeparator());
    row->addWidget(m_clearDeviceBtn);
    row->addWidget(m_clearDataBtn);
    // Kept as a member, unlike the other separators, because setOnline() hides it together with
    // the refresh button.
    m_refreshSeparator = toolSeparator();
    row->addWidget(m_refreshSeparator);
    row->addWidget(m_refreshBtn);
    row->addStretch();
    return bar;
}

QFrame* GraphicalHotBackup::initContent()
{
    QFrame* content = editorFrame(this);
    auto* row = new QHBoxLayout(content);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    QFrame* devicePanel = editorFrame(content);
    devicePanel->setFixedWidth(DevicePanelWidth);
    devicePanel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    auto* deviceColumn = new QVBoxLayout(devicePanel);
    deviceColumn->setSpacing(0);
    deviceColumn->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_deviceTitle = new QLabel(tr("设备"), devicePanel);
    m_deviceTitle->setFixedHeight(DeviceTitleHeight);
    m_deviceTitle->setStyleSheet(QStringLiteral("color:rgb(245,154,69);font:SimSun Arial;"));
    titleRow->addStretch();
    titleRow->addWidget(m_deviceTitle);
    titleRow->addStretch();
    auto* lineRow = new QHBoxLayout();
    lineRow->setSpacing(0);
    lineRow->setContentsMargins(8, 0, 8, 0);
    auto* line = new QLabel(devicePanel);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(20,19,25);"));
    lineRow->addWidget(line);
    m_scrollArea = new QScrollArea(devicePanel);
    m_scrollArea->setStyleSheet(QStringLiteral("background:rgb(56,58,63);border:none;"));
    m_scrollArea->verticalScrollBar()->setStyleSheet(m_styleSheet);
    m_scrollArea->horizontalScrollBar()->setStyleSheet(m_styleSheet);
    // The scroll area does not size the frame, so setDevices() has to work out its size by hand as
    // strips are added.
    m_scrollArea->setWidgetResizable(false);
    m_stripFrame = editorFrame(nullptr);
    auto* strips = new QVBoxLayout(m_stripFrame);
    strips->setSpacing(StripSpacing);
    strips->setContentsMargins(10, StripSpacing, 0, StripSpacing);
    m_stripFrame->setFixedSize(0, 0);
    m_scrollArea->setWidget(m_stripFrame);
    deviceColumn->addLayout(titleRow);
    deviceColumn->addLayout(lineRow);
    deviceColumn->addWidget(m_scrollArea);

    QFrame* editPanel = editorFrame(content);
    auto* editColumn = new QVBoxLayout(editPanel);
    editColumn->setSpacing(0);
    editColumn->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to editColumn below makes it a child of the edit panel.
    m_view = new HotBackupView();
    // The scene tells whether a card was really placed or given up, and the strip's availability
    // follows these two signals, not the click itself.
    connect(m_view->getScene(), &HotBackupScene::signal_itemAdded, this, &GraphicalHotBackup::slot_deviceItemHasAdded);
    connect(m_view->getScene(), &HotBackupScene::signal_itemAddCanceled, this,
            &GraphicalHotBackup::slot_deviceItemAddCanceled);
    connect(m_view, &HotBackupView::scaleChanged, this, &GraphicalHotBackup::slot_scaleChanged);
    QFrame* legend = editorFrame(editPanel);
    legend->setFixedHeight(LegendHeight);
    legend->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setSpacing(20);
    legendRow->setContentsMargins(25, 0, 0, 0);
    m_noteLabel = new LabelEx(legend);
    // Where the row is short of room it takes a second line of the legend's
    // height, as the entries beside it do.
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setText(tr("备注："));
    legendRow->addWidget(m_noteLabel);
    // The order matters: updateLanguage() sets the entry texts by index, so an image moved or
    // added here needs its text at the same place there.
    const QString images[] = {QStringLiteral(":/Resource/Image/graphicsBackup/offLinePort.png"),
                              QStringLiteral(":/Resource/Image/graphicsBackup/icon_backSucess.png"),
                              QStringLiteral(":/Resource/Image/graphicsBackup/mainDevice.png"),
                              QStringLiteral(":/Resource/Image/graphicsBackup/backDevice.png")};
    for (const QString& image : images) {
        auto* note = new NoteGroupLabel(image, QString(), legend);
        note->setFixedWidth(LegendEntryWidth);
        m_notes.append(note);
        legendRow->addWidget(note);
    }
    legendRow->addStretch();
    editColumn->addWidget(m_view);
    editColumn->addWidget(separator(editPanel));
    editColumn->addWidget(legend);

    row->addWidget(devicePanel);
    row->addWidget(separator(content, true));
    row->addWidget(editPanel);
    return content;
}

QFrame* GraphicalHotBackup::initBottomBar()
{
    QFrame* bottom = editorFrame(this);
    bottom->setFixedHeight(BottomBarHeight);
    m_modeSwitchBtn = bottomButton(bottom, "NoActivedPushButton", 100, tr("高级模式"));
    // Hidden from the start, and setOnline() does not bring it back.
    m_modeSwitchBtn->hide();
    m_applyBtn = bottomButton(bottom, "ActivedPushButton", 70, tr("应用"));
    m_confirmBtn = bottomButton(bottom, "ActivedPushButton", 70, tr("确定"));
    m_cancelBtn = bottomButton(bottom, "NoActivedPushButton", 70, tr("取消"));
    m_saveBtn = bottomButton(bottom, "ActivedPushButton", 70, tr("保存"));
    // The starting state is that of an online editor: apply and confirm are shown and save is
    // hidden. setOnline(false) swaps them.
    m_saveBtn->hide();
    connect(m_modeSwitchBtn, &PushButtonEx::clicked, this, &GraphicalHotBackup::slot_modeSwitchBtnClicked);
    connect(m_applyBtn, &PushButtonEx::clicked, this, &GraphicalHotBackup::slot_applyBtnClicked);
    connect(m_confirmBtn, &PushButtonEx::clicked, this, &GraphicalHotBackup::slot_confirmBtnClicked);
    connect(m_cancelBtn, &PushButtonEx::clicked, this, &GraphicalHotBackup::reject);
    connect(m_saveBtn, &PushButtonEx::clicked, this, &GraphicalHotBackup::slot_saveBtnClicked);
    m_hintLabel = new QLabel(tr("提示：同一个端口的设备才能进行设备间备份"), this);
    m_hintLabel->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230)"));
    m_notGraphicalLabel = new QLabel(this);
    m_notGraphicalLabel->setStyleSheet(QStringLiteral("color: rgb(245, 154, 69)"));
    m_notGraphicalLabel->hide();
    QHBoxLayout* row = buttonLayout();
    // The base's row gives way to the editor's own; a taken item is freed,
    // its widget is not.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    row->setSpacing(20);
    row->setContentsMargins(15, 0, 15, 10);
    row->addWidget(m_modeSwitchBtn);
    row->addWidget(m_hintLabel);
    row->addWidget(m_notGraphicalLabel);
    row->addStretch();
    row->addWidget(m_applyBtn);
    row->addWidget(m_confirmBtn);
    row->addWidget(m_saveBtn);
    row->addWidget(m_cancelBtn);
    return bottom;
}

void GraphicalHotBackup::initLayout()
{
    QLabel* top = separator(this);
    QFrame* toolBar = initToolBar();
    QLabel* middle = separator(this);
    QFrame* content = initContent();
    QLabel* bottomLine = separator(this);
    // Puts its buttons and labels into the base dialog's button row, so nothing of it is added to
    // the column below.
    initBottomBar();
    setDialogResizable(true);
    if (TessmateSpace::TitleBar* bar = titleBar()) {
        bar->setTitleButtonVisible(2, true);
        bar->setTitleButtonToolTip(2, tr("最大化"));
        bar->setTitleButtonIcon(2, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_max_normal@2x.png")));
        bar->setTitleButtonVisible(3, true);
        bar->setTitleButtonToolTip(3, tr("向下还原"));
        bar->setTitleButtonIcon(3, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_return_normal@2x.png")));
        bar->setTitleButtonToolTip(4, tr("关闭"));
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(0, false);
    }
    // The base's own OK and cancel buttons go, as the editor brings its own confirm and cancel
    // with their own handlers.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->setContentsMargins(OuterMargin, 0, OuterMargin, 8);
    column->addWidget(top);
    column->addWidget(toolBar);
    column->addWidget(middle);
    column->addWidget(content);
    column->addWidget(bottomLine);
    setLayout(column);
    // Comes last because it touches the buttons, labels and legend entries and the scene, which
    // have to exist by then.
    updateLanguage();
}

// Online, the user can refresh, apply and confirm; offline, save takes their place. Cancel stays
// in both cases. The port state read does not look at this flag but at m_proxy.
void GraphicalHotBackup::setOnline(bool online)
{
    m_online = online;
    m_refreshSeparator->setVisible(online);
    m_refreshBtn->setVisible(online);
    m_applyBtn->setVisible(online);
    m_confirmBtn->setVisible(online);
    m_saveBtn->setVisible(!online);
}

void GraphicalHotBackup::setBackupInfo(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles,
                                       const HotBackupPortStates& portLinkStates)
{
    // Two copies with different uses: m_deviceRoles is what the scene and new cards are given,
    // while m_heldRoles is what the devices are taken to hold, against which applyBackupData()
    // compares. Nothing is redrawn here, so this has to run before setDevices().
    m_deviceRoles = roles;
    m_heldRoles = roles;
    m_portLinkStates = portLinkStates;
}

DeviceItemWidget* GraphicalHotBackup::findDeviceStrip(DeviceBaseInfo* device) const
{
    if (!device)
        return nullptr;
    for (DeviceItemWidget* strip : m_deviceStrips) {
        DeviceBaseInfo* d = strip->getDeviceBaseInfo();
        // Matches the same object or an equal one, so a signal that carries another object for the
        // same device still finds its strip. The first match wins, and a strip without a device
        // matches nothing.
        if (d == device || (d && *d == *device))
            return strip;
    }
    return nullptr;
}

void GraphicalHotBackup::groupDevicesByPort()
{
    m_devicesByPort = HotBackupTranslation::groupDevicesByPort(m_devices);
}

DeviceBaseInfo* GraphicalHotBackup::findDeviceById(const QList<DeviceBaseInfo*>& devices, int index) const
{
    return HotBackupTranslation::findDeviceById(devices, index);
}

namespace {

// Copies the lists by value and leaves out null ones. The BackInfo pointers inside are shared, not
// cloned, so the result must not outlive the records.
QMap<QString, QList<BackInfo*>> valuesOf(const QMap<QString, QList<BackInfo*>*>& map)
{
    QMap<QString, QList<BackInfo*>> out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value())
            out.insert(it.key(), *it.value());
    }
    return out;
}

} // namespace

void GraphicalHotBackup::markUsedDeviceStrips()
{
    // Has to run before deriveBackupStructures(), which replaces m_backupInfoMap with what is left
    // over; used devices that are no longer named there would otherwise keep a clickable strip.
    const QSet<DeviceBaseInfo*> used =
        HotBackupTranslation::markUsedDeviceStrips(m_devices, m_devicesByPort, valuesOf(m_backupInfoMap));
    for (DeviceBaseInfo* d : used) {
        for (DeviceItemWidget* strip : qAsConst(m_deviceStrips)) {
            // Compared by pointer alone, since the used devices and the strips both stem from
            // m_devices.
            if (strip->getDeviceBaseInfo() == d) {
                strip->setItemAvailable(false);
                break;
            }
        }
    }
}

void GraphicalHotBackup::deriveBackupStructures()
{
    // Splits the drawable pairs into groups, linked devices and a remainder. The result holds its
    // own lists, which is why the map and the lists behind it can be cleared below before the
    // remainder is read.
    const HotBackupTranslation::Derived derived =
        HotBackupTranslation::deriveBackupStructures(m_devicesByPort, valuesOf(m_backupInfoMap));
    m_deviceGroups = derived.deviceGroups;
    m_linkedDevices = derived.linkedDevices;
    // The map holds bare pointers into m_ownedLists, so both are emptied together and the map goes
    // first; it never points at a freed list.
    m_backupInfoMap.clear();
    m_ownedLists.clear();
    for (auto it = derived.remaining.constBegin(); it != derived.remaining.constEnd(); ++it) {
        // Each list has its own allocation, so the pointer put into the map stays valid when
        // m_ownedLists grows.
        m_ownedLists.emplace_back(new QList<BackInfo*>(it.value()));
        m_backupInfoMap.insert(it.key(), m_ownedLists.back().get());
    }
}

// Loads a new set of devices and pairs into the editor. The lists in backupInfo are read and not
// kept, but the BackInfo pointers of drawable pairs go into the editor's own lists, so those
// records have to stay alive while the editor uses them.
void GraphicalHotBackup::setDevices(QList<DeviceBaseInfo*> devices, QMap<QString, QList<BackInfo*>*> backupInfo,
                                    DeviceCapability* capability, bool notGraphical)
{
    m_devices = devices;
    m_deviceCapability = capability;
    // Comes before the sorting of entries below, because isDrawable() looks up a pair's devices
    // among those of its port.
    groupDevicesByPort();
    // What the canvas cannot draw stays aside and goes back unchanged.
    m_keptEntries.clear();
    m_portsWithEntries.clear();
    m_ownedLists.clear();
    m_backupInfoMap.clear();
    for (auto it = backupInfo.constBegin(); it != backupInfo.constEnd(); ++it) {
        if (!it.value())
            continue;
        // Noted even when the list is empty or holds nothing drawable: applyBackupData() passes on
        // the ports that had an entry, not just those with cards.
        m_portsWithEntries.append(it.key());
        auto drawable = std::make_unique<QList<BackInfo*>>();
        for (BackInfo* b : *it.value()) {
            if (!b)
                continue;
            if (isDrawable(*b, it.key(), m_devicesByPort.value(it.key())))
                drawable->append(b);
            else
                m_keptEntries.append(*b);
        }
        if (!drawable->isEmpty()) {
            // The pointer is taken before the move: afterwards drawable is null, while the list
            // itself stays where it is on the heap.
            m_backupInfoMap.insert(it.key(), drawable.get());
            m_ownedLists.push_back(std::move(drawable));
        }
    }
    // The notice appears when the caller says that something cannot be drawn or when an entry was
    // set aside above.
    const bool told = notGraphical || !m_keptEntries.isEmpty();
    m_notGraphicalLabel->setVisible(told);
    m_notGraphicalLabel->setText(told ? tr("部分备份信息无法图形显示，应用时保持不变。") : QString());

    qDeleteAll(m_deviceStrips);
    m_deviceStrips.clear();
    emit signal_clearEditAreaWidget();
    // Without a capability or devices the work ends here, after the old strips, entries and notice
    // were replaced; no cards are built and no port read starts.
    if (!m_deviceCapability || m_devices.isEmpty())
        return;

    auto* strips = static_cast<QVBoxLayout*>(m_stripFrame->layout());
    // Deleting the strips already took their items out of the layout. What is left is the stretch
    // added at the end of the previous run, which would otherwise pile up above the new strips.
    while (QLayoutItem* item = strips->takeAt(0))
        delete item;
    m_stripFrame->setFixedSize(0, 0);
    const QMap<int, DeviceCapability*> caps =
        DeviceCapabilityCollection::getInstance() ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                  : QMap<int, DeviceCapability*>();
    for (DeviceBaseInfo* d : qAsConst(m_devices)) {
        auto* strip = new DeviceItemWidget(d, nullptr);
        const DeviceCapability* cap = caps.value(d->getDevModelID());
        const QString name = cap ? cap->Name : QString();
        // The shown number is the device ID plus one, with the ID read as a signed byte: 0 gives
        // 1, and 255 becomes -1 and gives 0. A model without a capability leaves the name empty,
        // so its first device reads "-1".
        strip->setDeviceText(QStringLiteral("%1-%2").arg(name).arg(int(qint8(d->getDeviceID())) + 1));
        strip->setPortText(d->getCommPortName());
        strip->setParent(m_stripFrame);
        strip->setOnlineState(d->getDevOnlineState());
        connect(strip, &DeviceItemWidget::signal_deviceItemWidgetClicked, this, &GraphicalHotBackup::slot_addDeviceItem);
        m_deviceStrips.append(strip);
        strips->addWidget(strip);
        // Adds 45 + 20 = 65 px per strip to a frame that starts at 0. Two strips give 130, and the
        // 20 px added after the loop make 150, which is just 20 + 45 + 20 + 45 + 20 with the
        // margins.
        m_stripFrame->setFixedSize(strip->width() + 10, strip->height() + m_stripFrame->height() + strips->spacing());
        // A child added to a parent that is already visible stays hidden until it is shown.
        strip->show();
    }
    strips->addStretch();
    m_stripFrame->setFixedHeight(m_stripFrame->height() + StripSpacing);

    markUsedDeviceStrips();
    for (DeviceBaseInfo* d : qAsConst(m_devices)) {
        // Dropped from the map for the cards alone. m_heldRoles keeps devNone, so the next apply
        // still knows that the device has no role and does not clear it again.
        if (m_deviceRoles.contains(d) && m_deviceRoles.value(d) == devNone)
            m_deviceRoles.remove(d);
    }
    deriveBackupStructures();

    HotBackupScene* scene = m_view->getScene();
    // The scene is given its complete data before rebuildItems() makes the cards and groups from
    // it. Links of an earlier load are emptied first.
    scene->setDeviceRoles(m_deviceRoles);
    scene->setDevicePortLinks({});
    scene->setDeviceGroups(m_deviceGroups);
    scene->setLinkedDevices(m_linkedDevices);
    scene->setPortBackupInfo(m_backupInfoMap);
    scene->rebuildItems();
    for (HotBackupDeviceitem* item : scene->getDeviceItems())
        wireCard(item->getWidget());
    // The pairs were drawn before their cards knew their loaded ports.
    for (HotBackupGroupItem* group : scene->getGroupItems())
        group->refreshExchangeState();
    // Starts last, so that the cards exist when the answer is handed to them.
    startPortStateRead();
}

void GraphicalHotBackup::wireCard(QWidget* widget)
{
    // The cast gives null for a null widget or one of another class, and both are skipped.
    auto* card = qobject_cast<HotBackupDeviceWidget*>(widget);
    if (!card)
        return;
    card->setLoadedPorts(m_loadedPortList);
    // The unique connection keeps a card that is wired twice from reporting its deletion twice.
    connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &GraphicalHotBackup::slot_deviceitemClosed,
            Qt::UniqueConnection);
}

void GraphicalHotBackup::resetViewScroll()
{
    if (QGraphicsView* v = m_view->graphicsView()) {
        v->horizontalScrollBar()->setSliderPosition(0);
        v->verticalScrollBar()->setSliderPosition(0);
    }
}

void GraphicalHotBackup::updateLanguage()
{
    setWindowTitle(tr("热备份"));
    m_zoomOutBtn->setToolTip(tr("缩小"));
    m_zoomInBtn->setToolTip(tr("放大"));
    m_fitBtn->setToolTip(tr("自适应"));
    m_clearDeviceBtn->setToolTip(tr("删除所有设备"));
    m_clearDataBtn->setToolTip(tr("删除所有数据"));
    m_refreshBtn->setToolTip(tr("刷新"));
    m_modeSwitchBtn->setText(tr("高级模式"));
    m_applyBtn->setText(tr("应用"));
    m_confirmBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    m_saveBtn->setText(tr("保存"));
    // The kit's button cuts its text at the width it has: widened first, then set.
    for (PushButtonEx* button : {m_applyBtn, m_confirmBtn, m_cancelBtn, m_saveBtn}) {
        fitButtonWidth(button, button->text());
        button->setText(button->text());
    }
    m_deviceTitle->setText(tr("设备"));
    m_noteLabel->setText(tr("备注："));
    // Same order as the images in initContent(). The loop below runs over m_notes, so this array
    // must have at least as many texts as there are entries.
    const QString notes[] = {tr("主网口掉线"), tr("备份网口启用"), tr("主备份设备"), tr("从备份设备")};
    for (int i = 0; i < m_notes.size(); ++i)
        m_notes.at(i)->setText(notes[i]);
    m_hintLabel->setText(tr("提示：同一个端口的设备才能进行设备间备份"));
    // isVisible() is false while the window itself is hidden, so the text is asked as well; a
    // notice set before the window is shown gets translated too.
    if (m_notGraphicalLabel->isVisible() || !m_notGraphicalLabel->text().isEmpty())
        m_notGraphicalLabel->setText(tr("部分备份信息无法图形显示，应用时保持不变。"));
    for (HotBackupDeviceitem* item : m_view->getScene()->getDeviceItems()) {
        if (auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget()))
            card->updateLanguage();
    }
}

void GraphicalHotBackup::slot_zoomInBtnClicked()
{
    m_view->zoomIn();
}

void GraphicalHotBackup::slot_zoomOutBtnClicked()
{
    m_view->zoomOut();
}

void GraphicalHotBackup::slot_onePastOneBtnClicked()
{
    m_view->resetZoom();
}

void GraphicalHotBackup::slot_fitInBtnClicked()
{
    m_view->fitToItems();
}

void GraphicalHotBackup::slot_scaleChanged()
{
    // The view decides what is still possible, so the limits of the scale are not repeated here.
    m_zoomInBtn->setEnabled(m_view->canZoomIn());
    m_zoomOutBtn->setEnabled(m_view->canZoomOut());
    m_onePastOneBtn->setEnabled(m_view->canResetZoom());
}

void GraphicalHotBackup::slot_deviceItemHasAdded(DeviceBaseInfo* device)
{
    if (DeviceItemWidget* strip = findDeviceStrip(device))
        strip->setItemAvailable(false);
}

void GraphicalHotBackup::slot_deviceItemAddCanceled(DeviceBaseInfo* device)
{
    if (DeviceItemWidget* strip = findDeviceStrip(device))
        strip->setItemAvailable(true);
}

void GraphicalHotBackup::slot_deviceitemClosed(DeviceBaseInfo* device)
{
    if (DeviceItemWidget* strip = findDeviceStrip(device))
        strip->setItemAvailable(true);
}

// Makes a card for the clicked strip and hands it to the scene as an item still to be placed. The
// strip is not switched off here; that waits for signal_itemAdded, and signal_itemAddCanceled
// makes it available again.
void GraphicalHotBackup::slot_addDeviceItem(DeviceBaseInfo* device)
{
    if (!device)
        return;
    auto* card = new HotBackupDeviceWidget(device, nullptr);
    card->setLoadedPorts(m_loadedPortList);
    // A card made here missed the data that setDevices() gave the scene and the last port read, so
    // it gets the current roles and link states at once.
    card->setDevMSTypeMap(m_deviceRoles);
    card->setPortLinkStateMap(m_portLinkStates.map());
    connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &GraphicalHotBackup::slot_deviceitemClosed);
    m_view->getScene()->addDeviceItem(card, true);
}

void GraphicalHotBackup::startPortStateRead()
{
    // Does nothing while a read is under way, without devices or without a proxy.
    // slot_refreshBtnClicked() tests the same three conditions.
    if (m_reading || m_devices.isEmpty() || !m_proxy)
        return;
    // One read at a time: refresh waits for it to end.
    m_reading = true;
    m_refreshBtn->setEnabled(false);
    // Numbers the read, so that its answer can be told from that of another one.
    const int serial = ++m_readSerial;
    QPointer<GraphicalHotBackup> self(this);
    HotBackupPortStates::read(m_proxy, m_devices, this, [self, serial](const HotBackupPortStates& states) {
        // The answer may arrive after the editor is gone or for a read that is no longer the
        // latest. The guarded pointer is tested first, because reading m_readSerial needs a living
        // editor.
        if (self && serial == self->m_readSerial)
            self->slot_getPortLinkStateMap(states);
    });
}

void GraphicalHotBackup::slot_refreshBtnClicked()
{
    // The same test as in startPortStateRead(), made before the dialog opens: with no read
    // started, no answer would come to close it.
    if (m_devices.isEmpty() || m_reading || !m_proxy)
        return;
    // Set before the read starts, because slot_getPortLinkStateMap() closes whatever dialog it
    // finds here.
    m_progressDialog = new Dialog_Processing(this);
    m_progressDialog->setTextLabelValue(tr("正在刷新网口状态，请稍候。"), false);
    m_progressDialog->show();
    startPortStateRead();
}

void GraphicalHotBackup::slot_getPortLinkStateMap(const HotBackupPortStates& states)
{
    // Kept for cards added later, which slot_addDeviceItem() fills from it; the cards already
    // placed are updated in the loop below.
    m_portLinkStates = states;
    for (HotBackupDeviceitem* item : m_view->getScene()->getDeviceItems()) {
        if (auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget()))
            card->setPortLinkStateMap(m_portLinkStates.map());
    }
    // The read begun by setDevices() opens no dialog, so there may be none. deleteLater() leaves
    // the deletion to the event loop, and the pointer is cleared so that the next answer does not
    // touch it.
    if (m_progressDialog) {
        m_progressDialog->hide();
        m_progressDialog->deleteLater();
        m_progressDialog = nullptr;
    }
    // Ends the read that startPortStateRead() began; until then another refresh is refused.
    m_reading = false;
    m_refreshBtn->setEnabled(true);
}

void GraphicalHotBackup::slot_clearDeviceBtnClicked()
{
    HotBackupScene* scene = m_view->getScene();
    if (scene->getDeviceItems().isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("编辑区无设备！"), tr("确定"));
        return;
    }
    // Any answer other than 1 leaves the canvas as it is.
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否删除所有设备？"), tr("是"), tr("否")) != 1)
        return;
    scene->clearItems(false);
    scene->update();
}

void GraphicalHotBackup::slot_clearDataBtnClicked()
{
    HotBackupScene* scene = m_view->getScene();
    if (scene->getDeviceItems().isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("编辑区无设备！"), tr("确定"));
        return;
    }
    // Backup data can sit in three places: groups in the scene, port links in the shared store and
    // roles on the cards. One of them is enough to make the question below worth asking.
    bool hasData = !scene->getDeviceGroups().isEmpty() || !netportTransportData::getInstance()->getBackInfoList().isEmpty();
    for (HotBackupDeviceitem* item : scene->getDeviceItems()) {
        if (auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget()); card && card->getRole() != devNone)
            hasData = true;
    }
    if (!hasData) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("设备未备份，无备份数据！"), tr("确定"));
        return;
    }
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否清除所有备份数据？"), tr("是"), tr("否")) != 1)
        return;
    scene->clearGroups();
    scene->update();
}

// Collects groups, links and card roles, has HotBackupTranslation turn them into records and emits
// the result. devUnknown stands for "leave this device's role alone". It can run repeatedly: what
// it hands out becomes the starting point of the next run.
void GraphicalHotBackup::applyBackupData()
{
    HotBackupScene* scene = m_view->getScene();
    // Read from the shared store, so it has to be called before clearBackInfo();
    // slot_confirmBtnClicked() keeps that order.
    const QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    QList<HotBackupTranslation::Card> cards;
    for (HotBackupDeviceitem* item : scene->getDeviceItems()) {
        auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget());
        if (!card)
            continue;
        DeviceBaseInfo* device = card->getDeviceBaseInfo();
        auto role = enumDevMStypeReult(card->getRole());
        // A card of a group or at an end of a port link shows no role; the
        // master or slave role it holds stays on it instead of being cleared.
        // Not so once its pair was dissolved here: that role was the pair's.
        const enumDevMStypeReult held = m_heldRoles.value(device, devUnknown);
        // Looks for cards that show no role although the device holds one. If the card is in a
        // group or at a link end, the role is kept; otherwise devNone stands and the role is
        // cleared. Held devMaster, shown devNone, no group and no link gives devNone.
        if (device && role == devNone && (held == devMaster || held == devSlave) && !scene->wasDissolved(device)) {
            if (item->isInGroup())
                role = devUnknown;
            // Port name and device ID must both match, as an ID alone does not tell devices on
            // different ports apart. One end of one link is enough, so the search stops there.
            for (const BackInfo& l : links) {
                const bool master = l.MSTComName == device->getCommPortName() && l.MSTDevice == device->getDeviceID();
                const bool slave = l.SLVComName == device->getCommPortName() && l.SLVDevice == device->getDeviceID();
                if (master || slave) {
                    role = devUnknown;
                    break;
                }
            }
        }
        // The role the card holds already is not written again.
        if (role == held)
            role = devUnknown;
        // Every card is listed, also one whose role became devUnknown. For instance, held devSlave
        // and shown devSlave gives devUnknown, while held devSlave and shown devMaster passes
        // devMaster on.
        cards.append({device, role});
    }
    // The kept entries go in with the drawn ones, so pairs the canvas could not show are not lost
    // from the result.
    const HotBackupTranslation::Applied applied = HotBackupTranslation::applyBackupData(
        scene->getDeviceGroups(), links, cards, m_portsWithEntries, m_keptEntries);
    m_deviceRoles = applied.roles;
    for (auto it = applied.roles.constBegin(); it != applied.roles.constEnd(); ++it) {
        // Merged and not replaced: a device passed on as devUnknown keeps the role noted for it,
        // so the next apply compares with the last role known.
        if (it.value() != devUnknown)
            m_heldRoles.insert(it.key(), it.value());
    }
    // What was handed out is now the project's: the next apply starts from it.
    for (auto it = applied.backup.constBegin(); it != applied.backup.constEnd(); ++it) {
        // A port that got its first pair here counts from now on as one with an entry, just like
        // those found by setDevices().
        if (!m_portsWithEntries.contains(it.key()))
            m_portsWithEntries.append(it.key());
    }
    emit signal_backInfoData(applied.backup, applied.roles);
}

void GraphicalHotBackup::slot_applyBtnClicked()
{
    applyBackupData();
}

void GraphicalHotBackup::slot_saveBtnClicked()
{
    applyBackupData();
}

void GraphicalHotBackup::slot_confirmBtnClicked()
{
    // Has to come before the store is emptied, because the port links of the result are read from
    // it.
    applyBackupData();
    netportTransportData::getInstance()->clearBackInfo();
    // The cards still draw the links just emptied from the store: hide the
    // window with it, so that what is shown and what is held agree.
    hide();
    emit signal_closeWindows();
}

void GraphicalHotBackup::slot_modeSwitchBtnClicked()
{
    emit signal_modeSwitchBtnClicked();
    close();
}

// Empty on purpose of the flow here: the base's accept does not close the window, and confirming
// goes through slot_confirmBtnClicked(), which applies the data first.
void GraphicalHotBackup::accept()
{
}

void GraphicalHotBackup::reject()
{
    TessmateSpace::EdgelessDialog::reject();
    // Drops the links drawn in this session without applying them. The store is shared by the
    // whole process, so links left in it would turn up the next time it is read.
    netportTransportData::getInstance()->clearBackInfo();
    emit signal_closeWindows();
}

// Keys end here and are not passed to the base. QDialog would close on Escape and press its
// default button on Enter; here Escape just gives up the card that is still to be placed.
void GraphicalHotBackup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_view->getScene()->cancelPendingItem();
    event->accept();
}

void GraphicalHotBackup::keyReleaseEvent(QKeyEvent* event)
{
    // Accepted so that the release, like the press, does not travel on to the parent widget.
    event->accept();
}
