/*
 * Runs the start window, where a design is created or opened and then handed to the editing
 * window. The constructor builds the fixed form and loads the stored configuration; initialize()
 * has to follow, as it makes the function buttons, the lists and the server link. Both ways into a
 * design end in a signal carrying a pointer to a bool: the window hides only when a receiver sets
 * it to true, and slot_screenConfigWndClosed() later shows the window again or leaves the program.
 * The exit button, the close buttons and reject() meet in closeEvent(), where m_exiting keeps the
 * configuration from being saved twice.
 */
#include "AppGuider.h"

#include "AppConstants.h"
#include "CabinetLibraryManager.h"
#include "CopyRightInfo.h"
#include "CreateProjectForm.h"
#include "CustomListWidgetMulItem.h"
#include "CustomMegBox.h"
#include "DefineCommonData.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "EquipListWidget.h"
#include "LabelEx.h"
#include "LanguageSelectedDialog.h"
#include "LoadingDialog.h"
#include "ModalSeam.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "ProgramFolder.h"
#include "QtSingleApplication.h"
#include "ScreenInfPublisher.h"
#include "ServerRoad.h"
#include "ShellLog.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolButton>
#include <QTranslator>

namespace {

const char kImages[] = ":/Resource/Image/recentopenproject/";

QString image(const char* name)
{
    return QString::fromLatin1(kImages) + QString::fromLatin1(name);
}

// Fills one style sheet with the three pictures of a button state. arg() replaces each %1, so the
// stem "btn_close" gives btn_close_normal.png, btn_close_hover.png and btn_close_pressed.png under
// kImages; all three have to exist in the resources.
QString toolButtonStyle(const char* stem)
{
    return QStringLiteral("QToolButton{border-image:url(%1_normal.png);}QToolButton:hover{border-image:url(%1_hover.png);}"
                          "QToolButton:pressed{border-image:url(%1_pressed.png);}")
        .arg(image(stem));
}

} // namespace

AppGuider::AppGuider(QWidget* parent)
    : QDialog(parent)
{
    // Made without a parent, so the destructor has to delete it; the watcher and the translator
    // below belong to this window.
    m_loadingDialog = new LoadingDialog(nullptr);
    m_watcher = new QFileSystemWatcher(this);
    m_translator = new QTranslator(this);
    // Has to come before the logo lines, which use labels that setupForm() makes.
    setupForm();

    // The logos come from files beside the program; a missing file leaves the label empty.
    m_labelProductLogo->setStyleSheet(QString());
    // setupForm() gave both logo labels a border-image. It is cleared so that only the pixmap set
    // below is drawn.
    m_labelMakerLogo->setStyleSheet(QString());
    m_labelProductLogo->setPixmap(QPixmap(ProgramFolder::path() + QStringLiteral("/Resource/image/logo_Pax.png")));
    m_labelMakerLogo->setPixmap(QPixmap(ProgramFolder::path() + QStringLiteral("/Resource/image/logo_vell.png")));
    m_labelProductLogo->setScaledContents(true);
    m_labelMakerLogo->setScaledContents(true);

    SystemConfigManager* manager = SystemConfigManager::getInstance();
    manager->loadSystemConfig(AppConstants::ConfigFile, configFolder());
    m_config = manager->getSystemConfig();
    connect(m_config, &SystemConfig::signal_languageChanged, this, &AppGuider::slot_languageChanged);

    // A version other than the one the configuration knows resets the cabinet limit.
    QString version;
    readIniValue(ProgramFolder::path() + QDir::separator() + AppConstants::VerIni, AppConstants::VerKey, &version);
    if (version != m_config->getVersion()) {
        m_config->setVersion(version);
        // A default-constructed SystemConfig supplies the limit, so the number is kept in that
        // class alone and not repeated here.
        m_config->setMaxCabinetNum(SystemConfig().getMaxCabinetNum());
    }

    manager->loadCopyRightInfo();
    m_copyRight = manager->getCopyRightInfo();

    // The program's look comes from the application's style sheet; the
    // window's own is only its tool tips, set before its widgets are made so
    // that each is styled once.
    setStyleSheet(QStringLiteral("QToolTip{background-color:rgb(208,208,208);color:rgb(80,80,80);font:SimSun Arial;"
                                 "border:1px solid rgb(176,176,176);}"));
    // The starting folder for the path in the new-design form and for the open dialog.
    m_projectFolder = defaultProjectFolder();
}

QString AppGuider::defaultProjectFolder()
{
    // An empty result means that Qt knows no documents folder; it is passed on as it is and
    // nothing is created. mkpath() also succeeds when the folder is already there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

AppGuider::~AppGuider()
{
    ServerRoad::setStarter(ServerRoad::Starter());
    // Deleting a child widget takes it out of its parent's list, so the base destructor does not
    // delete it again. The publisher and the loading dialog have no parent and depend on these
    // lines.
    delete m_offlineButton;
    delete m_onlineButton;
    delete m_openButton;
    delete m_languageButton;
    delete m_exitButton;
    delete m_recentList;
    delete m_publisher;
    qDeleteAll(m_deviceList);
    delete m_loadingDialog;
    if (m_translator && !m_translationFile.isEmpty())
        QCoreApplication::removeTranslator(m_translator);
    if (m_toolkitTranslator)
        QCoreApplication::removeTranslator(m_toolkitTranslator);
    // Comes last because m_config was obtained from this manager. The destructor itself makes no
    // call to save; that is done earlier, by slot_exitClicked() or closeEvent().
    SystemConfigManager::deleteInstance();
}

// The folder for both loading and saving the configuration, so the two cannot drift apart.
// AppDataLocation depends on the application's organization and program names, which therefore
// have to be set before this window is constructed. No separator is added here, so the constant
// has to bring its own.
QString AppGuider::configFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
}

// Places the widgets by fixed coordinates that fit the size initialize() sets: the close button at
// x 773, 30 wide, ends at the right edge of 803. With the upper frame taking 119 of the 713 rows,
// the lower frame has 594, and the footer at 565 reaches its bottom edge.
void AppGuider::setupForm()
{
    setObjectName(QStringLiteral("AppGuider"));
    resize(803, 714);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    m_frameUp = new QFrame(this);
    m_frameUp->setObjectName(QStringLiteral("frame_up"));
    m_frameUp->setFixedHeight(119);
    QFont upFont = m_frameUp->font();
    upFont.setFamily(QStringLiteral("Angsana New"));
    m_frameUp->setFont(upFont);
    m_frameUp->setStyleSheet(QStringLiteral("background:rgb(27,25,44);"));

    m_labelMakerLogo = new QLabel(m_frameUp);
    m_labelMakerLogo->setObjectName(QStringLiteral("label_logo"));
    m_labelMakerLogo->setGeometry(30, 36, 100, 19);
    m_labelMakerLogo->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/recentopenproject/logo_vell.png);"));

    m_labelTitle = new QLabel(m_frameUp);
    m_labelTitle->setObjectName(QStringLiteral("label_title"));
    m_labelTitle->setGeometry(30, 64, 415, 33);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(20);
    m_labelTitle->setFont(titleFont);
    m_labelTitle->setStyleSheet(QStringLiteral("color:rgb(210,210,210);"));

    m_labelProductLogo = new QLabel(m_frameUp);
    m_labelProductLogo->setObjectName(QStringLiteral("label_productLogo"));
    m_labelProductLogo->setGeometry(740, 64, 30, 23);
    m_labelProductLogo->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/recentopenproject/logo_Pax.png);"));
    m_labelProductLogo->setIndent(1);

    auto toolButton = [this](const char* name, const QRect& geometry) {
        auto* button = new QToolButton(m_frameUp);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };
    // Two pairs of window buttons are made, one at the right and one at the left. styleHeader()
    // decides which pair is seen; both are connected below to the same actions.
    m_toolButtonClose = toolButton("toolButton_close", QRect(773, 0, 30, 20));
    m_toolButtonMin = toolButton("toolButton_min", QRect(743, 0, 30, 20));
    m_toolButtonMacMin = toolButton("toolButton_mac_min", QRect(40, 10, 12, 12));
    m_toolButtonMacClose = toolButton("toolButton_mac_close", QRect(16, 10, 12, 12));
    m_gridLayout->addWidget(m_frameUp, 0, 0);

    m_frameDown = new QFrame(this);
    m_frameDown->setObjectName(QStringLiteral("frame_down"));
    m_frameDown->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    m_frameDown->setFrameShape(QFrame::NoFrame);

    m_frameLine = new QFrame(m_frameDown);
    m_frameLine->setObjectName(QStringLiteral("frame_line"));
    m_frameLine->setGeometry(360, 0, 1, 571);
    m_frameLine->setStyleSheet(QStringLiteral("background-color: rgb(225, 225, 225);"));

    m_frameHeader = new QFrame(m_frameDown);
    m_frameHeader->setObjectName(QStringLiteral("frame"));
    m_frameHeader->setGeometry(0, 0, 811, 40);
    m_frameHeader->setFixedHeight(40);
    m_frameHeader->setStyleSheet(QStringLiteral("background:rgb(30,28,49);"));

    QFont headFont(QString::fromUtf8("微软雅黑"));
    headFont.setPointSizeF(13.5);
    m_labelFunction = new QLabel(m_frameHeader);
    m_labelFunction->setObjectName(QStringLiteral("label_function"));
    m_labelFunction->setGeometry(20, 2, 197, 31);
    m_labelFunction->setFont(headFont);
    m_labelFunction->setStyleSheet(QStringLiteral("color:rgb(210,210,210);"));
    m_labelRecent = new QLabel(m_frameHeader);
    m_labelRecent->setObjectName(QStringLiteral("label_recent"));
    m_labelRecent->setGeometry(360, 2, 323, 31);
    m_labelRecent->setFont(headFont);
    m_labelRecent->setStyleSheet(QStringLiteral("color:rgb(210,210,210);"));

    m_labelFooter = new QLabel(m_frameDown);
    m_labelFooter->setObjectName(QStringLiteral("label"));
    m_labelFooter->setGeometry(0, 565, 811, 30);
    m_labelFooter->setStyleSheet(QStringLiteral("background-color: rgb(30, 27, 50);"));

    m_labelSmallLogo = new QLabel(m_frameDown);
    m_labelSmallLogo->setObjectName(QStringLiteral("label_2"));
    m_labelSmallLogo->setGeometry(10, 570, 17, 17);
    // Transparent below the picture: the body's white would show around a missing one.
    m_labelSmallLogo->setStyleSheet(
        QStringLiteral("border-image: url(:/Resource/Image/logo/VellHalv.png);background:transparent;"));

    m_labelStatus = new QLabel(m_frameDown);
    m_labelStatus->setObjectName(QStringLiteral("label_3"));
    m_labelStatus->setGeometry(35, 568, 761, 21);
    m_gridLayout->addWidget(m_frameDown, 1, 0);

    retranslateForm();
    // Connected by hand. The object names fit Qt's on_<name>_<signal> pattern, so a later call of
    // QMetaObject::connectSlotsByName() would connect those declared as slots a second time.
    connect(m_toolButtonMin, &QToolButton::clicked, this, &AppGuider::on_toolButton_min_clicked);
    connect(m_toolButtonMacMin, &QToolButton::clicked, this, &AppGuider::on_toolButton_mac_min_clicked);
    connect(m_toolButtonClose, &QToolButton::clicked, this, &AppGuider::on_toolButton_close_clicked);
    connect(m_toolButtonMacClose, &QToolButton::clicked, this, &AppGuider::on_toolButton_mac_close_clicked);
}

// Sets only the texts of widgets made by setupForm(), which calls it from the constructor, before
// the buttons and lists exist. Later language changes come through retranslateUi(), which calls it
// first.
void AppGuider::retranslateForm()
{
    setWindowTitle(QString());
    m_labelFunction->setText(tr("功能"));
    m_labelRecent->setText(tr("更多"));
}

void AppGuider::on_toolButton_min_clicked() { showMinimized(); }
void AppGuider::on_toolButton_mac_min_clicked() { showMinimized(); }
void AppGuider::on_toolButton_close_clicked() { close(); }
void AppGuider::on_toolButton_mac_close_clicked() { close(); }

// Uses the right-hand window buttons and hides the left-hand pair. The second font family is the
// fallback where the first is not installed.
void AppGuider::styleHeader()
{
    m_labelStatus->setStyleSheet(QStringLiteral("background-color: rgb(30, 27, 50);color:rgb(210,210,210);"));
    QFont statusFont = m_labelStatus->font();
    statusFont.setFamilies({QString::fromUtf8("微软雅黑"), QStringLiteral("Arial")});
    m_labelStatus->setFont(statusFont);
    m_toolButtonMacMin->hide();
    m_toolButtonMacClose->hide();
    m_toolButtonMin->show();
    m_toolButtonClose->show();
    m_toolButtonMin->setStyleSheet(toolButtonStyle("btn_mix"));
    m_toolButtonClose->setStyleSheet(toolButtonStyle("btn_close"));
}

// Runs the start sequence once; a second call after it returns at once. The order matters: the
// language comes before the first visible text, the widgets before the data that fills them, and
// the publisher's connections before the server link is started. The window itself is not shown
// here.
void AppGuider::initialize()
{
    if (m_initialized)
        return;
    // The stored language before anything is shown: the start's first box
    // (a server that does not answer, a language file that cannot be
    // written) speaks it too.
    loadLanguage(m_config->getLangType());
    m_loadingDialog->retranslateUi();
    m_loadingDialog->setVersionText(m_config->getVersion());
    if (m_copyRight && m_copyRight->getISCustom())
        m_loadingDialog->hideVersionAndNotice();
    // show() does not block, so the rest of the start runs behind this dialog until accept()
    // closes it further down.
    m_loadingDialog->show();

    styleHeader();
    // Changing the window flags hides a widget that is already visible, so this belongs before the
    // window is shown.
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(803, 713);

    createFunctionButtons();
    createRecentList();
    createDevicePanel();

    m_adapter = DeviceDataAdapter::getInstance();
    // Has no parent and is deleted in the destructor. It is connected before startServerLink() so
    // that no signal following from the link is missed.
    m_publisher = new ScreenInfPublisher(nullptr);
    connect(m_publisher, &ScreenInfPublisher::signal_DataChanged, this, &AppGuider::slot_screenDataChanged);
    connect(m_publisher, &ScreenInfPublisher::signal_readScreenData, this, &AppGuider::slot_screenReadStarted);
    connect(m_publisher, &ScreenInfPublisher::signals_notifyRegisterErrEvent, this,
            &AppGuider::slot_notifyRegisterErrEvent);

    updateRecentProjects();

    DeviceCapabilityCollection::createInstance(ProgramFolder::path() + AppConstants::DevicesFolder);
    // Without a collection the adapter's capability map is simply left unset and the start goes
    // on.
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance())
        m_adapter->setDeviceCapabilityMap(collection->getDeviceCapMap());

    if (m_copyRight && m_copyRight->getISCustom())
        m_labelTitle->setText(m_copyRight->getSoftName() + QLatin1Char(' ') + m_copyRight->getVersioin());
    else
        m_labelTitle->setText(QStringLiteral("Tessmate ") + m_config->getVersion());

    startServerLink();
    // The editing window is told the state through the hand-over.
    emit signal_serverConnected(m_serverConnected);

    if (!m_languageDialog)
        m_languageDialog = new LanguageSelectedDialog(this);
    collectLanguages();

    // The new-design form is made after the window is shown (it costs as
    // much as the rest of the window); the cabinet library it offers is read
    // now, so that a broken index is set aside at every start.
    CabinetLibraryManager::getInstance();

    // The dialog may already be gone by now, so it is accepted only while it is still visible.
    if (m_loadingDialog->isVisible())
        m_loadingDialog->accept();

    // Set before the message boxes below, so a call that arrives while one of them is open does
    // not run the start again.
    m_initialized = true;
    // Has to run before m_languageFilePath is read just below.
    setupLanguageFile();
    // The shared file is where both programs keep the language: a choice the
    // plug-in made while this program was not running is the start's.
    QString language = m_config->getLangType();
    QString shared;
    // The shared value wins only if it could be read, is one of the known language names and
    // differs from the stored one. A missing file or an unknown name leaves the stored language in
    // force, and applyLanguage() runs in either case.
    if (readIniValue(m_languageFilePath, AppConstants::LanguageKey, &shared)
        && AppConstants::languageNames().contains(shared) && shared != language) {
        qCInfo(lcShell).noquote() << "AppGuider: the shared language file holds" << shared << "over the stored"
                                  << language;
        language = shared;
    }
    applyLanguage(language);
    // Said once the language is applied: an index the start could not write
    // would otherwise fail unseen until the library is used.
    const QString unsavedLibrary = CabinetLibraryManager::getInstance()->lastError();
    // The box needs the translation, which is why the error text is fetched only after
    // applyLanguage().
    if (!unsavedLibrary.isEmpty())
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("配置保存失败：%1").arg(unsavedLibrary), tr("确定"));
    // Settings that could not be read start from the defaults, the recent
    // projects with them: said once, not only in the log.
    QString unreadWhy;
    const QString unreadSettings = SystemConfigManager::getInstance()->takeUnreadAtLoad(&unreadWhy);
    if (!unreadSettings.isEmpty())
        CustomMegBox::informationMessageBox(
            this, tr("提示"),
            tr("设置文件 %1 无法读取：%2\n本次使用默认设置，最近工程列表为空；原文件不会被覆盖。")
                .arg(QDir::toNativeSeparators(unreadSettings), unreadWhy),
            tr("确定"));
}

// The box has no parent, so it can appear without a start window on the screen.
void AppGuider::showAlreadyRunning()
{
    CustomMegBox::informationMessageBox(nullptr, tr("提示"), tr("程序已启动。"), tr("确定"));
}

// The pointer may stay null: the places here that use it test it first.
void AppGuider::setApplication(QtSingleApplication* application)
{
    m_application = application;
}

// Makes one picture-and-text button as a child of the window, not of the lower frame, so its
// geometry counts from the window's top. Hovering changes only the text colour, since the hover
// picture is the normal one; pressing changes both. The text is left to retranslateUi().
ToolButtonCombine* AppGuider::createFunctionButton(const QRect& geometry, const QString& stem)
{
    auto* button = new ToolButtonCombine(this, ImageInLeft);
    button->setObjectName(QStringLiteral("AppguiderBtn"));
    button->move(geometry.topLeft());
    button->setFixedSize(geometry.width(), geometry.height());
    button->setIsEnableEvent(true);
    button->setImageSize(25);
    button->setUISpace(5);
    button->setLabelTextFont(DefineCommonData::getBiggerFont());
    button->setNormalTextColor(QColor(51, 51, 51));
    button->setHoverTextColor(QColor(66, 145, 240));
    button->setPressedTextColor(QColor(66, 145, 240));
    const QString normal = QString::fromLatin1(kImages) + stem + QStringLiteral("_normal.png");
    button->setNormalImageStr(normal);
    button->setHoverImageStr(normal);
    button->setPressedImageStr(QString::fromLatin1(kImages) + stem + QStringLiteral("_pressed.png"));
    button->setIsPressed(false);
    // Flat on the white body: only the picture and the text show.
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    // Needed if the window is already visible: a child added then stays hidden until it is shown
    // itself.
    button->show();
    return button;
}

// The buttons stand 50 pixels apart. The first, at y 180, lies 61 pixels into the lower frame,
// which starts at 119, and so clears the 40-pixel header. They are created together, which lets
// retranslateUi() test one pointer for all five.
void AppGuider::createFunctionButtons()
{
    m_offlineButton = createFunctionButton(QRect(50, 180, 290, 40), QStringLiteral("icon_offlinenew"));
    m_onlineButton = createFunctionButton(QRect(50, 230, 290, 40), QStringLiteral("icon_onlinenew"));
    m_openButton = createFunctionButton(QRect(50, 280, 180, 40), QStringLiteral("open"));
    m_languageButton = createFunctionButton(QRect(50, 330, 120, 40), QStringLiteral("language"));
    m_exitButton = createFunctionButton(QRect(50, 380, 150, 40), QStringLiteral("exit"));
    connect(m_offlineButton, &ToolButtonCombine::clicked, this, &AppGuider::slot_newOffLine);
    connect(m_onlineButton, &ToolButtonCombine::clicked, this, &AppGuider::slot_newOnLine);
    connect(m_openButton, &ToolButtonCombine::clicked, this, &AppGuider::slot_openClicked);
    connect(m_languageButton, &ToolButtonCombine::clicked, this, &AppGuider::slot_languageClicked);
    connect(m_exitButton, &ToolButtonCombine::clicked, this, &AppGuider::slot_exitClicked);
}

// Ordered from top to bottom as on the window. The pointers are of use only after
// createFunctionButtons() has run.
QList<ToolButtonCombine*> AppGuider::functionButtons() const
{
    return {m_offlineButton, m_onlineButton, m_openButton, m_languageButton, m_exitButton};
}

// Puts the current language into whatever exists at the time; the null tests let it run before the
// lists, the language dialog or the new-design form are made. A new widget with text of its own
// needs a line here.
void AppGuider::retranslateUi()
{
    retranslateForm();
    if (m_offlineButton) {
        m_offlineButton->setText(tr("新建离线设计"));
        m_onlineButton->setText(tr("新建在线设计"));
        m_openButton->setText(tr("打开"));
        m_languageButton->setText(tr("语言"));
        m_exitButton->setText(tr("退出"));
    }
    if (m_recentList)
        m_recentList->setTitleText(tr("最近打开"));
    if (m_deviceListWidget) {
        m_deviceListWidget->setTitleText(tr("设备列表"));
        m_deviceListWidget->setLoadingText(tr("正在刷新设备"));
        const QList<CustomListWidgetMulItem*> shown = m_deviceListWidget->getDeviceItemList();
        int next = 0;
        // Pairs the stored rows with the shown items, which leave out rows whose third value is 0.
        // With counts 3, 0 and 5 there are two items: the first row goes to item 0, the second is
        // skipped and the third goes to item 1. value(2) gives an empty string for a short row,
        // which also counts as 0.
        for (const QStringList& row : qAsConst(m_deviceRows)) {
            if (row.value(2).toInt() == 0)
                continue;
            // Fewer items than rows can be on show; stopping here keeps at() within the list.
            if (next >= shown.size())
                break;
            const QList<LabelEx*> labels = shown.at(next++)->getLabelList();
            // The last cell carries the unit, so "3" is shown as "3台" or its translation. The unit
            // is added only to the label and never to m_deviceRows, or it would pile up with each
            // language change.
            for (int i = 0; i < labels.size() && i < row.size(); ++i)
                labels.at(i)->setText(i == row.size() - 1 ? row.at(i) + tr("台") : row.at(i));
        }
        // The new texts may differ in width, so the columns are lined up again.
        m_deviceListWidget->alignColumns();
    }
    if (m_screenListWidget) {
        m_screenListWidget->setTitleText(tr("屏列表"));
        m_screenListWidget->setLoadingText(tr("正在刷新显示屏信息"));
        fillScreenList();
    }
    if (m_languageDialog)
        m_languageDialog->retranslateUi();
    // Sets the present state once more to renew its text. States other than Connected are passed
    // as NotConnected.
    setServerStatus(m_serverStatus == ServerStatus::Connected ? ServerStatus::Connected : ServerStatus::NotConnected);
    if (m_createProjectForm)
        m_createProjectForm->retranslateUi();
}

// ---- designs -----------------------------------------------------------------

void AppGuider::slot_newOffLine()
{
    newDesign(false);
}

// Nothing is opened unless the server check passes.
void AppGuider::slot_newOnLine()
{
    if (!checkServerConnection())
        return;
    newDesign(true);
}

// Starts a new design of the same kind as the last one accepted; a project opened from a file
// counts as offline.
void AppGuider::slot_createScreenConfigWnd()
{
    newDesign(m_designOnline);
}

// Asks for the design's settings, then offers them to the editing window. Cancelling leaves the
// configuration unchanged, and a refused design leaves m_designOnline and the window as they were.
void AppGuider::newDesign(bool online)
{
    CreateProjectForm* form = createProjectForm();
    // Over the window the user asked from: the main window's New while the
    // start window is hidden.
    QWidget* owner = m_workWindow && m_workWindow->isVisible() && !isVisible() ? m_workWindow.data() : this;
    // The flags are passed along because setParent() with a parent alone clears the window flags
    // and would embed the form in its owner.
    if (form->parentWidget() != owner)
        form->setParent(owner, form->windowFlags());
    // The form is kept between uses, so the name, path, line option and mode are set anew each
    // time.
    form->resetProjectName();
    form->setProjectPath(m_projectFolder);
    form->setAutoLineChecked(m_config->getAutoLine());
    form->setOnlineMode(online);
    form->updateCabinetSelection();
    if (online)
        form->updateCabinetTree();
    if (ModalSeam::exec(form) != QDialog::Accepted)
        return;

    const bool autoLine = form->isAutoLineChecked();
    // Changes the value in memory only; saveConfiguration() writes it when the program is left. It
    // stays changed even if the design is refused below.
    m_config->setAutoLine(autoLine);
    const ScreenCreateParam param = form->getScreenCreateParam();
    // The receiver has to exist before the signal is emitted, otherwise nobody can set the flag.
    ensureWorkWindow();
    // Stays false if nobody is connected. The signal passes the address of this local variable, so
    // receivers have to be connected directly: a queued one would run after the result has been
    // read and the variable is gone.
    bool created = false;
    if (online)
        emit signal_addCabinets(param, autoLine, &created);
    else
        emit signal_offLineDevices(param, autoLine, &created);
    if (!created) {
        // An editing window that refused the design has said why.
        if (!m_workWindow)
            showStatus(tr("编辑窗口尚未提供，新设计停在交接处。"));
        return;
    }
    m_designOnline = online;
    handOverAccepted();
}

// Creates the form on first use and returns the same one afterwards. Its parent may change later,
// in newDesign().
CreateProjectForm* AppGuider::createProjectForm()
{
    if (!m_createProjectForm) {
        m_createProjectForm = new CreateProjectForm(this);
        m_createProjectForm->retranslateUi();
    }
    return m_createProjectForm;
}

void AppGuider::setWorkWindowBuilder(std::function<void()> builder)
{
    m_workWindowBuilder = std::move(builder);
}

// Calls the builder only while there is no editing window. Without a builder nothing happens, and
// the caller finds its flag still false. A builder that leaves m_workWindow unset is called again
// at the next attempt.
void AppGuider::ensureWorkWindow()
{
    if (!m_workWindow && m_workWindowBuilder)
        m_workWindowBuilder();
}

// Hides the window instead of closing it: close() would save the configuration and emit
// signal_exit() through closeEvent(). The activation window is cleared only if it is still this
// one, so a window that has already taken over is not disturbed.
void AppGuider::handOverAccepted()
{
    m_designOpen = true;
    // The editing window takes the activation over when it is shown.
    if (m_application && m_application->activationWindow() == this)
        m_application->setActivationWindow(nullptr);
    hide();
}

void AppGuider::slot_openClicked()
{
    const QString path = ModalSeam::getOpenFileName(this, tr("打开文件"), m_projectFolder,
                                                    tr("工程文件") + QStringLiteral(" (*.srcx)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    ensureWorkWindow();
    // The same direct answer through a pointer as in newDesign(): without a receiver it stays
    // false and the status line reports the failure.
    bool opened = false;
    emit signal_openProject(path, &opened);
    if (!opened) {
        showStatus(tr("工程文件无法打开。"));
        return;
    }
    m_designOnline = false;
    handOverAccepted();
}

// The way back from the editing window. With leave set, the program is left as with the exit
// button; otherwise this window takes the activation back, stops the refresh animations and reads
// the recent projects again, as the list may have changed meanwhile.
void AppGuider::slot_screenConfigWndClosed(bool leave)
{
    if (leave) {
        slot_exitClicked();
        return;
    }
    m_designOpen = false;
    if (m_application)
        m_application->setActivationWindow(this);
    show();
    // One test stands for both lists, so the two have to be created together.
    if (m_deviceListWidget) {
        m_deviceListWidget->slot_StopRefAnimation();
        m_screenListWidget->slot_StopRefAnimation();
    }
    updateRecentProjects();
}

// A failed write is logged and shown, but nothing is returned, so the callers go on leaving the
// program.
void AppGuider::saveConfiguration()
{
    if (!SystemConfigManager::getInstance()->writeSystemConfig(AppConstants::ConfigFile, configFolder())) {
        const QString why = SystemConfigManager::getInstance()->lastError();
        qCWarning(lcShell, "AppGuider: the configuration could not be written: %s", qUtf8Printable(why));
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("配置保存失败：%1").arg(why), tr("确定"));
    }
}

// Sets m_exiting before saving, so that the close() below finds it in closeEvent() and neither
// saves nor emits again. A receiver of signal_exit() that calls this slot once more goes straight
// to close().
void AppGuider::slot_exitClicked()
{
    if (!m_exiting) {
        m_exiting = true;
        saveConfiguration();
        emit signal_exit();
    }
    close();
}

// Saves and announces the exit when the window is closed directly. It does neither after
// slot_exitClicked(), which has done both, nor for a hidden window, such as while a design is
// open. QDialog's own handler is not called because it would go through reject(), which leads back
// to close().
void AppGuider::closeEvent(QCloseEvent* event)
{
    if (isVisible() && !m_exiting) {
        saveConfiguration();
        emit signal_exit();
    }
    // Cleared so that a window shown again later saves at its next close.
    m_exiting = false;
    event->accept();
}

// Escape ends here in a QDialog. Going through close() makes it save and emit signal_exit() as the
// close button does, instead of only hiding the window.
void AppGuider::reject()
{
    close();
}

// ---- dragging ----------------------------------------------------------------

void AppGuider::mousePressEvent(QMouseEvent* event)
{
    // The window has no frame, so it is dragged by its own surface. The offset is the pointer's
    // distance from the window's corner: a press at (130,150) on a window at (100,100) stores
    // (30,50), and moving to (200,200) puts the corner at (170,150).
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void AppGuider::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() gives the buttons held down; button() is empty in a move event. The offset (-1,-1)
    // means that no drag has begun, so a move without a press seen here does not shift the window.
    if ((event->buttons() & Qt::LeftButton) && m_dragOffset != QPoint(-1, -1))
        move(event->globalPos() - m_dragOffset);
    event->accept();
}

void AppGuider::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button ends the drag; releasing another one leaves it running.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = QPoint(-1, -1);
    event->accept();
}
