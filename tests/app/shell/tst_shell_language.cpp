// The start window's language switch: the languages offered by the
// translation files of the program folder, and "Language.ini" rewritten by
// another process the way editors and the plug-in do it (written aside and
// renamed over the old file): each change switches the program's translator
// without the file being written back, also the second one. A language the
// user picks in the dialog is the next start's language, in every window.

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "CreateProjectForm.h"
#include "HelpToolWidget.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LanguageSelectedDialog.h"
#include "LineEditEx.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"
#include "helpAbout.h"

#include <QFileDialog>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

namespace {

constexpr int Bound = 20000;

// What the program's translator makes of a text that every translation knows.
QString languageWord()
{
    return QCoreApplication::translate("LanguageSelectedDialog", "语言");
}

// What the toolkit's own dialogs show for their cancel button.
QString toolkitWord()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Another process replaces the file: a temporary file renamed over it.
bool rewriteFromOutside(const QString& path, const QByteArray& language)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                            QStringLiteral("cat > \"$1.new\" && mv -f \"$1.new\" \"$1\""),
                                            QStringLiteral("sh"), path});
    if (!shell.waitForStarted(10000))
        return false;
    shell.write("[General]\nLanguage=" + language + "\n");
    shell.closeWriteChannel();
    return shell.waitForFinished(10000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The captions of a combo box's entries, in order.
QStringList captions(ComboBoxEx* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->getItemText(i);
    return texts;
}

// The user opens the list and clicks the entry.
bool pick(ComboBoxEx* combo, const QString& caption)
{
    combo->showPopup();
    QListWidget* list = combo->getPListWidget();
    const int row = int(captions(combo).indexOf(caption));
    auto* item = list && row >= 0 ? qobject_cast<ComboboxItem*>(list->itemWidget(list->item(row))) : nullptr;
    if (!item)
        return false;
    QTest::mousePress(item, Qt::LeftButton);
    QTest::mouseRelease(item, Qt::LeftButton);
    return combo->getText() == caption;
}

// What the language dialog showed when it opened.
struct DialogSeen
{
    bool opened = false;
    QStringList offered;
    QString current;
};

// The start window's language button; in its dialog the user picks the
// language and presses OK, or, with no language, presses cancel.
DialogSeen useLanguageDialog(AppGuider* guider, const QString& language)
{
    DialogSeen seen;
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        auto* choice = qobject_cast<LanguageSelectedDialog*>(dialog);
        if (!choice)
            return 1;
        seen.opened = true;
        seen.offered = captions(choice->comboBox());
        seen.current = choice->comboBox()->getText();
        choice->show();
        if (!QTest::qWaitForWindowExposed(choice))
            return int(QDialog::Rejected);
        if (!language.isEmpty() && pick(choice->comboBox(), language))
            QTest::mouseClick(choice->okButton(), Qt::LeftButton);
        else
            QTest::mouseClick(choice->cancelButton(), Qt::LeftButton);
        return choice->result();
    });
    QTest::mouseClick(guider->functionButtons().at(3), Qt::LeftButton);
    ModalSeam::setDialogAnswerer(previous);
    return seen;
}

// The language config.cfg holds on disk.
QString storedLanguage()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder
                         + QLatin1Char('/') + AppConstants::ConfigFile;
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<LangType>([^<]*)</LangType>")).match(QString::fromUtf8(contents(path)));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The start window's open button: the date the file chooser shows beside
// the file (empty when it did not show it in time).
QString dateShownFor(AppGuider* guider, const QString& fileName)
{
    const ModalSeam::FileAnswerer previous = ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    QString shown;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>();
        QAbstractItemModel* model = view ? view->model() : nullptr;
        const QModelIndex root = view ? view->rootIndex() : QModelIndex();
        for (int row = 0; model && row < model->rowCount(root); ++row) {
            if (model->index(row, 0, root).data().toString() == fileName)
                shown = model->index(row, 3, root).data().toString();
        }
        if (!shown.isEmpty() || waited.elapsed() > Bound)
            dialog->reject();
    });
    look.start(20);
    QTest::mouseClick(guider->functionButtons().at(2), Qt::LeftButton);
    ModalSeam::setFileAnswerer(previous);
    return shown;
}

} // namespace

class TestShellLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void languagesOfAFolder_data();
    void languagesOfAFolder();
    void translationFiles_data();
    void translationFiles();
    void startsInTheConfiguredLanguage();
    void outsideRewritesSwitchTheTranslator();
    void sameNameFromOutsideChangesNothing();
    void chosenLanguageIsTheNextStartsLanguage_data();
    void chosenLanguageIsTheNextStartsLanguage();
    void pluginsChoiceAloneIsTheNextStartsLanguage();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    AppGuider* m_guider = nullptr;
};

void TestShellLanguage::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);
    // The built translations, beside the program as the build lays them out.
    QDir().mkpath(m_folder.path() + QStringLiteral("/Lang"));
    for (const QString& name : QDir(QStringLiteral(TESSMATE_BIN_DIR "/Lang")).entryList({"*.qm"}, QDir::Files)) {
        QVERIFY(QFile::copy(QStringLiteral(TESSMATE_BIN_DIR "/Lang/") + name,
                            m_folder.path() + QStringLiteral("/Lang/") + name));
    }
    QVERIFY(QFileInfo::exists(m_folder.path() + QStringLiteral("/Lang/Tessmate_en.qm")));

    {
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folder));
        manager->getSystemConfig()->setLangType(AppConstants::LangZhCN);
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfigManager::deleteInstance();
    }
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    m_guider = new AppGuider;
    m_guider->initialize();
}

void TestShellLanguage::cleanupTestCase()
{
    delete m_guider;
    m_guider = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

void TestShellLanguage::languagesOfAFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("offered");
    // Each translation of the program under its own name, in the shared table's order.
    QTest::newRow("French and German only")
        << QStringList{"Tessmate_fr.qm", "Tessmate_de.qm"} << QStringList{AppConstants::LangFr, AppConstants::LangDe};
    QTest::newRow("Chinese only") << QStringList{"Tessmate_zh_CN.qm"} << QStringList{AppConstants::LangZhCN};
    QTest::newRow("a hidden file counts") << QStringList{".Tessmate_zh_CN.qm", "Tessmate_en.qm"}
                                          << QStringList{AppConstants::LangZhCN, AppConstants::LangEn};
    QTest::newRow("the six shipped, the toolkit's beside")
        << QStringList{"Tessmate_ru.qm", "qtbase_fr.qm",   "Tessmate_es.qm",    "Tessmate_de.qm",
                       "Tessmate_fr.qm", "Tessmate_en.qm", "Tessmate_zh_CN.qm", "qtbase_ru.qm"}
        << AppConstants::languageNames();
    QTest::newRow("other files offer nothing")
        << QStringList{"qtbase_de.qm", "K-Relay_fr.qm", "Tessmate_it.qm", "Tessmate_fr.ts", "notes.txt"}
        << QStringList{};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestShellLanguage::languagesOfAFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, offered);
    QTemporaryDir dir;
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(AppGuider::languagesInFolder(dir.path()), offered);
}

void TestShellLanguage::translationFiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("en") << AppConstants::LangEn << "/Lang/Tessmate_en.qm";
    QTest::newRow("zh") << AppConstants::LangZhCN << "/Lang/Tessmate_zh_CN.qm";
    QTest::newRow("fr") << AppConstants::LangFr << "/Lang/Tessmate_fr.qm";
    QTest::newRow("de") << AppConstants::LangDe << "/Lang/Tessmate_de.qm";
    QTest::newRow("es") << AppConstants::LangEs << "/Lang/Tessmate_es.qm";
    QTest::newRow("ru") << AppConstants::LangRu << "/Lang/Tessmate_ru.qm";
    QTest::newRow("unknown") << "Klingon" << "/Lang/Tessmate_en.qm";
}

void TestShellLanguage::translationFiles()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(AppGuider::translationFileOf(language), file);
}

void TestShellLanguage::startsInTheConfiguredLanguage()
{
    QCOMPARE(m_guider->currentLanguage(), AppConstants::LangZhCN);
    QVERIFY(m_guider->translationFile().endsWith(QStringLiteral("Tessmate_zh_CN.qm")));
    QCOMPARE(languageWord(), QStringLiteral("语言"));
    QCOMPARE(toolkitWord(), QStringLiteral("取消"));
    // The program folder holds the six translations the build makes.
    QCOMPARE(m_guider->languageList(), AppConstants::languageNames());
    QSettings file(m_guider->languageFilePath(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    QCOMPARE(file.value(AppConstants::LanguageKey).toString(), AppConstants::LangZhCN);
}

void TestShellLanguage::outsideRewritesSwitchTheTranslator()
{
    const QString path = m_guider->languageFilePath();
    const struct
    {
        QString language;
        QString word;
        QString toolkit;
        QString file;
    } changes[] = {
        {AppConstants::LangEn, QStringLiteral("Language"), QStringLiteral("Cancel"), QStringLiteral("Tessmate_en.qm")},
        {AppConstants::LangZhCN, QStringLiteral("语言"), QStringLiteral("取消"), QStringLiteral("Tessmate_zh_CN.qm")},
        {AppConstants::LangEn, QStringLiteral("Language"), QStringLiteral("Cancel"), QStringLiteral("Tessmate_en.qm")}};
    for (const auto& change : changes) {
        QVERIFY(rewriteFromOutside(path, change.language.toUtf8()));
        const QByteArray written = contents(path);
        QTRY_COMPARE_WITH_TIMEOUT(m_guider->currentLanguage(), change.language, Bound);
        QVERIFY(m_guider->translationFile().endsWith(change.file));
        QCOMPARE(languageWord(), change.word);
        // The toolkit's dialogs follow the program's language.
        QCOMPARE(toolkitWord(), change.toolkit);
        QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), change.language);
        // Applied without writing the file back, also by what the apply
        // left queued.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(contents(path), written);
    }
}

void TestShellLanguage::sameNameFromOutsideChangesNothing()
{
    const QString path = m_guider->languageFilePath();
    const QString before = m_guider->translationFile();
    QSignalSpy applied(m_guider, &AppGuider::signal_languageApplied);
    QVERIFY(rewriteFromOutside(path, m_guider->currentLanguage().toUtf8()));
    // A following real change shows the watch still stands, and that the same name did nothing.
    const QString other =
        m_guider->currentLanguage() == AppConstants::LangEn ? AppConstants::LangZhCN : AppConstants::LangEn;
    QVERIFY(rewriteFromOutside(path, other.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->currentLanguage(), other, Bound);
    QCOMPARE(applied.count(), 1);
    QVERIFY(m_guider->translationFile() != before);
}

void TestShellLanguage::chosenLanguageIsTheNextStartsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("French") << AppConstants::LangFr << "fr";
    QTest::newRow("German") << AppConstants::LangDe << "de";
    QTest::newRow("Spanish") << AppConstants::LangEs << "es";
    QTest::newRow("Russian") << AppConstants::LangRu << "ru";
}

// The user picks the language in the start window's dialog and presses OK:
// it is stored, the next start's start window and main window speak it
// (their texts are the language's own translations, the file chooser's
// dates too), and the dialog then shows it as the current one.
void TestShellLanguage::chosenLanguageIsTheNextStartsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QTranslator expected;
    QVERIFY(expected.load(m_folder.path() + QStringLiteral("/Lang/Tessmate_%1.qm").arg(code)));
    const QString before = m_guider->currentLanguage();
    QVERIFY(before != language);

    const DialogSeen chosen = useLanguageDialog(m_guider, language);
    QVERIFY(chosen.opened);
    // Every shipped translation under its own name, the one in force current.
    QCOMPARE(chosen.offered, AppConstants::languageNames());
    QCOMPARE(chosen.current, before);
    QCOMPARE(m_guider->currentLanguage(), language);
    QCOMPARE(languageWord(), expected.translate("LanguageSelectedDialog", "语言"));
    QCOMPARE(storedLanguage(), language);
    QSettings file(m_guider->languageFilePath(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    QCOMPARE(file.value(AppConstants::LanguageKey).toString(), language);

    // The next start.
    delete m_guider;
    m_guider = new AppGuider;
    m_guider->initialize();
    QTemporaryDir projects;
    QVERIFY(projects.isValid());
    m_guider->setProjectFolder(projects.path());
    MainWindow window(m_guider->publisher());
    window.attachStartWindow(m_guider);
    QCOMPARE(m_guider->currentLanguage(), language);
    const QString word = expected.translate("AppGuider", "语言");
    QVERIFY(!word.isEmpty() && word != QStringLiteral("Language"));
    ToolButtonCombine* button = m_guider->functionButtons().at(3);
    QLabel* caption = button->getRightTextLabel() ? button->getRightTextLabel() : button->getLeftTextLabel();
    QVERIFY(caption);
    QCOMPARE(caption->text(), word);
    QCOMPARE(window.widgets().leftTabWidget()->tabText(0), expected.translate("MainWindow", "设备"));
    // Project > Language: the six, the one in force current.
    QCOMPARE(captions(window.widgets().languageCombo()), AppConstants::languageNames());
    QCOMPARE(window.widgets().languageCombo()->getText(), language);

    // Help > About: its title and the owner's line.
    {
        QString title;
        QString owner;
        const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
            if (auto* about = qobject_cast<helpAbout*>(dialog)) {
                title = about->windowTitle();
                owner = about->copyrightLabel()->text();
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(window.widgets().helpToolWidget()->getAboutBtn(), Qt::LeftButton);
        ModalSeam::setDialogAnswerer(previous);
        QCOMPARE(title, expected.translate("helpAbout", "关于"));
        QCOMPARE(owner, expected.translate("LoadingDialog", "版权所有 © Tessmate。保留所有权利。"));
    }
    // A new offline design: the name offered is the language's own, and OK takes it.
    {
        QString name;
        bool taken = false;
        QStringList boxes;
        const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
            auto* form = qobject_cast<CreateProjectForm*>(dialog);
            if (!form) {
                boxes << dialog->metaObject()->className();
                return int(QDialog::Rejected);
            }
            name = form->findChildren<LineEditEx*>(QStringLiteral("LineEditWithUnderLine")).value(0)->text();
            for (PushButtonEx* button : form->findChildren<PushButtonEx*>()) {
                if (button->text() == expected.translate("CreateProjectForm", "确定"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            taken = form->result() == QDialog::Accepted;
            // Taken; the design itself is not made here.
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(m_guider->functionButtons().at(0), Qt::LeftButton);
        ModalSeam::setDialogAnswerer(previous);
        QCOMPARE(name, expected.translate("CreateProjectForm", "工程"));
        QVERIFY2(taken, qPrintable(boxes.join(QLatin1Char(','))));
    }

    // The file chooser writes the date the language's way.
    const QString project = projects.filePath(QStringLiteral("hall.srcx"));
    {
        QFile made(project);
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    const QDateTime when(QDate(2026, 12, 30), QTime(9, 41));
    {
        QFile touched(project);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(when, QFileDevice::FileModificationTime));
    }
    QCOMPARE(dateShownFor(m_guider, QStringLiteral("hall.srcx")), QLocale(code).toString(when, QLocale::ShortFormat));

    // The dialog shows the stored language as the current one; cancel keeps it.
    const DialogSeen again = useLanguageDialog(m_guider, QString());
    QVERIFY(again.opened);
    QCOMPARE(again.current, language);
    QCOMPARE(m_guider->currentLanguage(), language);
    QCOMPARE(storedLanguage(), language);
}

// The plug-in, run while this program is not, writes its choice only to
// the shared file: the next start shows it and stores it in config.cfg,
// without writing the shared file back.
void TestShellLanguage::pluginsChoiceAloneIsTheNextStartsLanguage()
{
    const QString path = m_guider->languageFilePath();
    delete m_guider;
    m_guider = nullptr;
    const QString before = storedLanguage();
    const QString chosen = before == AppConstants::LangDe ? AppConstants::LangRu : AppConstants::LangDe;
    QVERIFY(rewriteFromOutside(path, chosen.toUtf8()));
    const QByteArray written = contents(path);

    m_guider = new AppGuider;
    m_guider->initialize();
    QCOMPARE(m_guider->currentLanguage(), chosen);
    QVERIFY(m_guider->translationFile().endsWith(AppGuider::translationFileOf(chosen)));
    QCOMPARE(storedLanguage(), chosen);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(contents(path), written);
}

QTEST_MAIN(TestShellLanguage)
#include "tst_shell_language.moc"
