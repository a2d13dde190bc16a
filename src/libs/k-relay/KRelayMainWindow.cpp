/*
 * Builds the plug-in's frameless top window around MainWindow and passes language, device and
 * capability changes on to it. A language picked in the combo box goes to the central window and
 * then out as signal_notifyWriteLanguageIni; one that arrives from outside goes to the central
 * window and moves the combo box silently, so it is not announced again. The label texts are the
 * key shared by the file lookup, the menu and both language slots. The stand-alone flag, fixed at
 * construction, decides what a close does.
 */
#include "KRelayMainWindow.h"

#include "ComboBoxEx.h"
#include "DeviceCapability.h"
#include "MonitorProperty.h"
#include "SystemProperty.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "kvwidgets/TitleBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QVBoxLayout>

namespace krelay {

// The order here is the menu's order. Each label must equal its text in loadLanguageFile()'s
// table, or that language is dropped from the result.
QStringList KRelayMainWindow::knownLanguages()
{
    return {QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)"), QStringLiteral("français(fr)"),
            QStringLiteral("Deutsch(de)"), QStringLiteral("español(es)"), QStringLiteral("русский(ru)")};
}

KRelayMainWindow::KRelayMainWindow(QList<DeviceBaseInfo> devices, bool standalone, QWidget* parent)
    : Kv::Widgets::FramelessWindow(true, parent)
    , m_bStandalone(standalone)
{
    // The window's style sheet and frame come before its hundreds of
    // widgets: set afterwards, each would polish every widget again.
    QFile style(QStringLiteral(":/qss/global_style.css"));
    if (style.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QByteArray bytes = style.readAll();
        // Everything from the first zero byte on is dropped, so the style sheet parser gets only
        // the text before it.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        m_strStyleSheet = QString::fromUtf8(bytes);
        setStyleSheet(m_strStyleSheet);
    }
    // A change of the flags sets the window's parent again, which passes the
    // style on through every child: before there are any.
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(QStringLiteral("mainFrame"));
    // The "#mainFrame" selector keeps the background on this frame; a rule without it would reach
    // the child widgets too.
    frame->setStyleSheet(QStringLiteral("#mainFrame{background:rgb(8,7,12);}"));
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(frame);

    // Made before the status bar and the language menu, since both take their widgets from it.
    m_pCentralWindow = new MainWindow(devices, standalone, frame);
    m_pCentralWindow->setTopWindow(this);
    setMinimumSize(1200, 700);
    m_pTitleBar = getTitleBar();
    move(0, 0);
    m_pTitleBar->setMaximized(isMaximized());
    m_pTitleBar->setObjectName(QStringLiteral("MainTiltleBar"));
    m_pTitleBar->setStyleSheet(QStringLiteral(
        "#MainTiltleBar{background-color:rgb(34,33,38);color:rgb(255,255,255);font:SimSun Arial;}QToolTip{"
        "background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun Arial;border:1px solid rgb(30,30,34);}"));
    // Going by the tool tips, button 1 minimises, 2 maximises, 3 restores and 4 closes; button 0
    // carries the logo.
    m_pTitleBar->setTitleButtonVisible(0, true);
    m_pTitleBar->setTitleButtonIcon(0, QIcon(QStringLiteral(":/resource/image/titleBar/logo_Pax.png")));
    m_pTitleBar->setTitleButtonVisible(1, true);
    m_pTitleBar->setTitleButtonToolTip(1, tr("最小化"));
    m_pTitleBar->setTitleButtonToolTip(2, tr("最大化"));
    m_pTitleBar->setTitleButtonToolTip(4, tr("关闭"));
    m_pTitleBar->setTitleButtonToolTip(3, tr("向下还原"));
    setWindowTitle(QStringLiteral("K-Relay"));

    QStatusBar* bar = statusBar();
    bar->setContentsMargins(0, 0, 0, 0);
    // addWidget() gives the widget a new parent, so from here on the status bar owns it.
    bar->addWidget(m_pCentralWindow->getMainStatusBar(), 0);
    bar->setStyleSheet(QStringLiteral("QStatusBar{background:rgb(48,50,56);font:SimSun Arial;}QStatusBar::item{border: 0px;}"));
    bar->setSizeGripEnabled(false);
    buildLanguageMenu();
    layout->addWidget(m_pCentralWindow);
    layout->addSpacing(2);
    showMaximized();
    // The earlier setMaximized() call saw the window before it was shown; this one passes on the
    // state after showMaximized().
    m_pTitleBar->setMaximized(isMaximized());
}

KRelayMainWindow::~KRelayMainWindow()
{
    qDebug() << "KRelayMainWindow 析构中...";
}

void KRelayMainWindow::buildLanguageMenu()
{
    // May be null when the tool bar has no such box; the methods that use the member test it for
    // that reason.
    m_pLanguageComboBox = m_pCentralWindow->getToolBar()->getLanguageComboBox();
    if (!m_pLanguageComboBox)
        return;
    m_pLanguageComboBox->setToolTip(tr("语言"));
    m_pLanguageComboBox->setIsChangeImg(true);
    m_pLanguageComboBox->setDefaultPixMap(
        QPixmap(QStringLiteral(":/resource/image/toolbarImage/btn_language_normalDouble.png")), 4, 3);
    // Connected before the menu is filled, which is harmless because createLanguageMenus() blocks
    // the box's signals. Run this method once only: a second connection would handle each choice
    // twice.
    connect(m_pLanguageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KRelayMainWindow::slot_languageChange);
    createLanguageMenus(loadLanguageFile(MainWindow::programFolder() + QStringLiteral("/KRelayRC/Lang/")));
}

// One label per translation file of the folder, in the folder's order.
QStringList KRelayMainWindow::loadLanguageFile(const QString& folder)
{
    static const QMap<QString, QString> labels{{QStringLiteral("zh_CN.qm"), QStringLiteral("中文(zh-cn)")},
                                               {QStringLiteral("_en.qm"), QStringLiteral("English(en)")},
                                               {QStringLiteral("_fr.qm"), QStringLiteral("français(fr)")},
                                               {QStringLiteral("_de.qm"), QStringLiteral("Deutsch(de)")},
                                               {QStringLiteral("_es.qm"), QStringLiteral("español(es)")},
                                               {QStringLiteral("_ru.qm"), QStringLiteral("русский(ru)")}};
    QStringList result;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
            // Both ends of the name must fit: "K-Relay_de.qm" gives "Deutsch(de)", while
            // "Other_de.qm" gives nothing.
            if (name.startsWith(QStringLiteral("K-Relay")) && name.endsWith(it.key())) {
                // Two files with the same ending still make one menu entry.
                if (!result.contains(it.value()))
                    result.append(it.value());
                break;
            }
        }
    }
    // Chinese first, then the others in the menu's own order.
    QStringList ordered;
    for (const QString& label : knownLanguages()) {
        if (result.contains(label))
            ordered.append(label);
    }
    return ordered;
}

void KRelayMainWindow::createLanguageMenus(const QStringList& labels)
{
    if (!m_pLanguageComboBox)
        return;
    // Clearing, filling and selecting would each emit currentIndexChanged. Without the block,
    // building the menu would switch the language to the first entry and ask for it to be written.
    const QSignalBlocker quiet(m_pLanguageComboBox);
    m_pLanguageComboBox->clear();
    const QStringList known = knownLanguages();
    for (const QString& label : labels) {
        if (known.contains(label))
            m_pLanguageComboBox->addImageItem(QString(), label);
    }
    if (m_pLanguageComboBox->count() > 0)
        m_pLanguageComboBox->setCurrentIndex(0);
}

void KRelayMainWindow::slot_languageChange(int index)
{
    if (!m_pLanguageComboBox || m_pLanguageComboBox->getWidgetItemList().isEmpty())
        return;
    const QString text = m_pLanguageComboBox->getItemText(index);
    // An entry without text neither changes the language nor is announced.
    if (text.isEmpty())
        return;
    m_pCentralWindow->slot_languageChanged(text);
    emit signal_notifyWriteLanguageIni(text);
}

void KRelayMainWindow::slot_languageChanged(QString label)
{
    // The central window changes language even when there is no combo box, or when the label is
    // not in the menu; in the latter case the selection stays as it was.
    m_pCentralWindow->slot_languageChanged(label);
    if (!m_pLanguageComboBox)
        return;
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->getItemText(i) == label && m_pLanguageComboBox->currentIndex() != i) {
            // The file already says so: no write back.
            const QSignalBlocker quiet(m_pLanguageComboBox);
            m_pLanguageComboBox->setCurrentIndex(i);
        }
    }
}

void KRelayMainWindow::slot_NotifyDeviceAdd(QString json)
{
    m_pCentralWindow->slot_NotifyDeviceAdd(json);
    // The window is brought to the front only after setAppCur() has supplied an application;
    // otherwise the devices are passed on and the window stays as it is.
    if (m_pApp) {
        raise();
        showMaximized();
        m_pTitleBar->setMaximized(isMaximized());
    }
}

void KRelayMainWindow::initData(DeviceCapability* capability)
{
    // Only the pointer is kept, and this class does not delete it. A null one is stored too, but
    // leaves the buttons as they were.
    m_pDeviceCapability = capability;
    if (!capability || !m_pCentralWindow)
        return;
    // Without monitoring properties the threshold button keeps its state;
    // the other two follow the model in every case.
    if (capability->m_monitorProperty)
        m_pCentralWindow->setMonitorThresholdVisible(capability->m_monitorProperty->Temperature
                                                     || capability->m_monitorProperty->Voltage);
    // A capability without system properties hides the mirror button, unlike the threshold button
    // above, which is then left alone.
    m_pCentralWindow->setMirrorFlipVisible(capability->m_systemProperty && capability->m_systemProperty->MirrorMode);
    m_pCentralWindow->setBackupRestoreVisible(capability->ModelID == 0x1107);
}

void KRelayMainWindow::updateWidgetUI()
{
    if (m_pCentralWindow)
        m_pCentralWindow->updateWidgetUI();
}

void KRelayMainWindow::showWindowMaximized()
{
    raise();
    showMaximized();
    m_pTitleBar->setMaximized(isMaximized());
}

void KRelayMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_bStandalone) {
        // The application given through setAppCur() comes first, the running instance second.
        if (QCoreApplication* app = m_pApp ? m_pApp : QCoreApplication::instance()) {
            // Set before quit(), so that code running after the event loop ends can read the
            // property.
            app->setProperty("ExitCmd", QStringLiteral("-ExitKRelay"));
            app->quit();
        }
        event->accept();
        return;
    }
    // Ignoring the event keeps Qt from closing the window; it is only hidden, and
    // showWindowMaximized() can bring it back with its state intact.
    hide();
    event->ignore();
}

void KRelayMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The state is a set of flags compared as a whole: a window minimised while maximised
        // carries both and lands in the last branch.
        if (windowState() == Qt::WindowMaximized)
            qDebug() << "最大化";
        else if (windowState() == Qt::WindowMinimized)
            qDebug() << "最小化";
        else
            qDebug() << "WindowState" << windowState();
    }
    // The base class must see every change event, not just the ones traced above.
    Kv::Widgets::FramelessWindow::changeEvent(event);
}

} // namespace krelay
