// The plug-in's language menu as its user meets it: the tool bar's language
// button opens the list of every shipped translation under its own name,
// the language in force marked; the pick is stored in "Language.ini" and is
// the language of the plug-in's next start, whose menu marks it again, and
// of the main program's next start too.

#include "fixtures/KRelayRigSupport.h"

#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "KRelayMainWindow.h"
#include "KRelaySharedFiles.h"
#include "LabelEx.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "krelaydll.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>

using namespace KRelayTest;

namespace {

QStringList captions(ComboBoxEx* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->getItemText(i);
    return texts;
}

QString storedLanguage()
{
    QSettings file(KRelaySharedFiles::languageIniPath(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    return file.value(QStringLiteral("Language")).toString();
}

// Picks language from the tool bar's language button, as the user does.
bool pick(KRelayMainWindow* window, const QString& language)
{
    QTest::mouseClick(window->centralWindow()->getToolBar()->languageButton(), Qt::LeftButton);
    QListWidget* list = window->languageComboBox()->getPListWidget();
    if (!list || !QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    const int row = int(KRelayMainWindow::knownLanguages().indexOf(language));
    auto* item = qobject_cast<ComboboxItem*>(list->itemWidget(list->item(row)));
    if (!item)
        return false;
    QTest::mousePress(item, Qt::LeftButton);
    QTest::mouseRelease(item, Qt::LeftButton);
    return QTest::qWaitFor([&] { return window->centralWindow()->currentLanguage() == language; });
}

} // namespace

class tst_krelay_language : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pickedLanguageIsTheNextStartsLanguage_data();
    void pickedLanguageIsTheNextStartsLanguage();
    void pickedLanguageIsTheMainProgramsToo();

private:
    // The main program's call of the plug-in; its window once shown.
    KRelayMainWindow* start();
    void stop();

    Environment m_env;
    ProgramFolder m_folder;
    QWidget m_host;
    ModalSeam::DialogAnswerer m_previousDialogs;
};

void tst_krelay_language::initTestCase()
{
    QVERIFY(m_env.setUp(0.05));
    QVERIFY(m_folder.create(krelayRigText()));
    QVERIFY(QFile::link(descriptionFolder(), m_folder.path() + QStringLiteral("/KRelayRC/Devices")));
    QVERIFY(QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang"),
                        m_folder.path() + QStringLiteral("/KRelayRC/Lang")));
    MainWindow::setProgramFolder(m_folder.path());
    QVERIFY(m_folder.startServer());
    qApp->setQuitOnLastWindowClosed(false);
    // No question is expected; one met is declined.
    m_previousDialogs = ModalSeam::setDialogAnswerer([](QDialog*) { return int(QDialog::Rejected); });
    m_host.resize(400, 300);
    m_host.show();
}

void tst_krelay_language::cleanupTestCase()
{
    stop();
    ModalSeam::setDialogAnswerer(m_previousDialogs);
    MainWindow::setProgramFolder(QString());
    m_folder.killServers();
}

KRelayMainWindow* tst_krelay_language::start()
{
    QStringList args{QStringLiteral("Tessmate"), QStringLiteral("-sender"), QStringLiteral("[]")};
    if (KRelayMainDll(args.size(), &args, true, 1920, 1080, &m_host, false) != 0)
        return nullptr;
    KRelayMainWindow* window = KRelayEntry::mainWindow();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void tst_krelay_language::stop()
{
    if (KRelayEntry::mainWindow())
        Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_krelay_language::pickedLanguageIsTheNextStartsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("French") << QString::fromUtf8("français(fr)") << "fr";
    QTest::newRow("German") << QStringLiteral("Deutsch(de)") << "de";
    QTest::newRow("Spanish") << QString::fromUtf8("español(es)") << "es";
    QTest::newRow("Russian") << QString::fromUtf8("русский(ru)") << "ru";
}

void tst_krelay_language::pickedLanguageIsTheNextStartsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QTranslator expected;
    QVERIFY(expected.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(code)));
    const QStringList six = KRelayMainWindow::knownLanguages();

    KRelayMainWindow* window = start();
    QVERIFY(window);
    const QString before = window->centralWindow()->currentLanguage();
    QVERIFY(!before.isEmpty() && before != language);
    ComboBoxEx* menu = window->languageComboBox();
    // The tool bar's language button opens the list.
    QTest::mouseClick(window->centralWindow()->getToolBar()->languageButton(), Qt::LeftButton);
    QListWidget* list = menu->getPListWidget();
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(captions(menu), six);
    QCOMPARE(menu->getText(), before);
    auto* item = qobject_cast<ComboboxItem*>(list->itemWidget(list->item(int(six.indexOf(language)))));
    QVERIFY(item);
    QTest::mousePress(item, Qt::LeftButton);
    QTest::mouseRelease(item, Qt::LeftButton);
    QTRY_COMPARE(window->centralWindow()->currentLanguage(), language);
    QTRY_COMPARE(storedLanguage(), language);
    stop();

    // The next start speaks it and marks it.
    window = start();
    QVERIFY(window);
    QTRY_COMPARE(window->centralWindow()->currentLanguage(), language);
    const QString word = expected.translate("krelay::MainToolBar", "语言");
    QVERIFY(!word.isEmpty());
    auto* label = window->centralWindow()->getToolBar()->languageButton()->findChild<LabelEx*>();
    QVERIFY(label);
    QCOMPARE(label->text(), word);
    QCOMPARE(captions(window->languageComboBox()), six);
    QCOMPARE(window->languageComboBox()->getText(), language);
    stop();
}

// Picked in the plug-in while the main program does not run, the language
// is the one the main program starts in; it keeps it, in its own record too.
void tst_krelay_language::pickedLanguageIsTheMainProgramsToo()
{
    const QString language = QString::fromUtf8("français(fr)");
    KRelayMainWindow* window = start();
    QVERIFY(window);
    // Another language first where it is in force: the pick must change something.
    if (window->centralWindow()->currentLanguage() == language)
        QVERIFY(pick(window, KRelayMainWindow::knownLanguages().first()));
    QVERIFY(pick(window, language));
    QTRY_COMPARE(storedLanguage(), language);
    stop();

    // The main program as its user starts it, on a server of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any question it asks is answered, and written down.
    QTemporaryDir questions;
    QVERIFY(questions.isValid());
    environment.insert(QStringLiteral("TESSMATE_MODAL_TRANSCRIPT"),
                       questions.filePath(QStringLiteral("questions.txt")));
    environment.insert(QStringLiteral("TESSMATE_SERVER_TITLE"),
                       QStringLiteral("krelay-language-main-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TESSMATE_PROGRAM), QStringList());
    QByteArray output;
    const bool shown = QTest::qWaitFor(
        [&] {
            output += program.readAll();
            return output.contains("start window shown") || program.state() == QProcess::NotRunning;
        },
        60000);
    QFile config(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Tessmate/Datas/config.cfg"));
    const QByteArray stored = config.open(QIODevice::ReadOnly) ? config.readAll() : QByteArray();
    program.terminate();
    const bool ended = program.waitForFinished(60000);
    if (!ended)
        program.kill();
    output += program.readAll();
    QVERIFY2(shown && output.contains("start window shown"), output.right(3000).constData());
    QVERIFY2(ended, output.right(3000).constData());
    // It started in the plug-in's pick and stored it as its own.
    QVERIFY2(output.contains("the shared language file holds " + language.toUtf8()), output.right(3000).constData());
    QVERIFY2(stored.contains(language.toUtf8()), stored.constData());
    QCOMPARE(storedLanguage(), language);
}

QTEST_MAIN(tst_krelay_language)
#include "tst_krelay_language.moc"
