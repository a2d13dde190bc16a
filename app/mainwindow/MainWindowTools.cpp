// Outside programs (calculator, test tool), the user guide, the about box
// and the height of the pre-stored picture panel. Programs start from an
// argument list, never through a shell; a missing program is reported.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include "CustomMegBox.h"
#include "ModalSeam.h"
#include "SystemConfig.h"
#include "Ui_MainWindow.h"
#include "helpAbout.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QUrl>

namespace {

#ifdef Q_OS_WIN
const QString TestToolProgram = QStringLiteral("/VellTestTool/windows/VellTestTool.exe");
#else
const QString TestToolProgram = QStringLiteral("/VellTestTool/linux/VellTestTool");
#endif

// Desktop calculators looked for on the search path, in this order.
const char* const Calculators[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};

MainWindow::ProgramStarter& programStarter()
{
    static MainWindow::ProgramStarter starter;
    return starter;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (programStarter())
        return programStarter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace

MainWindow::ProgramStarter MainWindow::setProgramStarter(ProgramStarter starter)
{
    ProgramStarter previous = programStarter();
    programStarter() = std::move(starter);
    return previous;
}

QString MainWindow::testToolLetter(const QString& language)
{
    static const QList<QPair<QString, QString>> letters = {
        {QStringLiteral("中文(zh-cn)"), QStringLiteral("z")}, {QStringLiteral("English(en)"), QStringLiteral("e")},
        {QStringLiteral("français(fr)"), QStringLiteral("f")}, {QStringLiteral("Deutsch(de)"), QStringLiteral("d")},
        {QStringLiteral("español(es)"), QStringLiteral("s")},  {QStringLiteral("русский(ru)"), QStringLiteral("r")},
    };
    for (const auto& entry : letters) {
        if (entry.first == language)
            return entry.second;
    }
    return QStringLiteral("z");
}

static QString calculatorProgram()
{
    for (const char* name : Calculators) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString MainWindow::testToolPath() const
{
    return QCoreApplication::applicationDirPath() + TestToolProgram;
}

void MainWindow::startProgram(const QString& program, const QStringList& arguments, const QString& missingText)
{
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), missingText, tr("确定"));
        return;
    }
    if (!startDetached(program, arguments))
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("程序启动失败!"), tr("确定"));
}

void MainWindow::slot_toolCalcuAction()
{
    startProgram(calculatorProgram(), QStringList(), tr("没有找到计算器程序!"));
}

void MainWindow::slot_toolVellTestAction()
{
    const QString language = d->m_pSystemConfig ? d->m_pSystemConfig->getLangType() : QString();
    startProgram(testToolPath(), {testToolLetter(language)}, tr("测试工具不存在!"));
}

// The first file of the guide folder whose name holds ".pdf".
QString MainWindow::userGuideFile() const
{
    const QString language = !d->m_currentLanguageName.isEmpty()
                                 ? d->m_currentLanguageName
                                 : (d->m_pSystemConfig ? d->m_pSystemConfig->getLangType() : QString());
    const QString folder = QCoreApplication::applicationDirPath() +
                           (language == QStringLiteral("中文(zh-cn)") ? QStringLiteral("/Document/zh-CN/")
                                                                     : QStringLiteral("/Document/en/"));
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        if (file.contains(QStringLiteral(".pdf")))
            return folder + file;
    }
    return QString();
}

void MainWindow::slot_helpUserGuideAction()
{
    const QString guide = userGuideFile();
    if (guide.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("帮助文档不存在!"), tr("确定"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("打开帮助文档失败!"), tr("确定"));
}

void MainWindow::slot_helpAboutAction()
{
    auto* about = new helpAbout(d->m_pSystemConfig ? d->m_pSystemConfig->getVersion() : QString(), this);
    about->setCopyRightInfo(d->m_pCopyRightInfo);
    about->setAttribute(Qt::WA_DeleteOnClose);
    ModalSeam::exec(about);
}

void MainWindow::slot_resetPrePicFrameHeight(bool show)
{
    if (PrestorePictureSettingFrame* prestore = d->m_prestoreLink->panel()) {
        prestore->setPictureFrameVisible(show);
        prestore->setFunctionFrameVisible(show);
    }
    // A translation that stacks a row makes the open panel taller.
    QWidget* shown = d->m_pAdvanceScrollArea->widget();
    if (PrestorePictureSettingFrame* prestore = d->m_prestoreLink->panel())
        prestore->reflow();
    d->m_prestorePictureFrameHeight
        = show ? qMax(523, shown && shown->layout() ? shown->layout()->minimumSize().height() : 0) : 54;
    if (QWidget* panel = shown)
        panel->setFixedSize(d->m_pUi->frame_rightTable->maximumWidth(), d->m_prestorePictureFrameHeight);
}

int MainWindow::prestorePictureFrameHeight() const
{
    return d->m_prestorePictureFrameHeight;
}
