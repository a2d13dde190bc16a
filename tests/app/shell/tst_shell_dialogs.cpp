// The shell's smaller dialogs and the frameless dialog base: loading window,
// about box and its scrolling label, language choice, status bar, cabinet
// import and add-cabinet dialogs, test pattern dialog.
#include "AddCabinetForm.h"
#include "AddCabinetImportForm.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "ComboBoxEx.h"
#include "CopyRightInfo.h"
#include "Dialog_Processing.h"
#include "EdgelessDialog.h"
#include "LanguageSelectedDialog.h"
#include "LineEditEx.h"
#include "LoadingDialog.h"
#include "PushButtonEx.h"
#include "SliderEx.h"
#include "StatusBarWidget.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TestScreenDialog.h"
#include "TitleBar.h"
#include "TreeViewEx.h"
#include "fixtures/ShellTestSupport.h"
#include "fixtures/WaitDialogChecks.h"
#include "helpAbout.h"
#include "vScrollLabel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QApplication>
#include <QtTest>

#include <tuple>

using shelltest::ModalRecorder;

// Builds each dialog or widget on the stack, drives it by clicks, events or direct calls, and
// reads back sizes, texts, results and signals. The tests share the temporary folder with its one
// small file, and process-wide objects such as the cabinet library and the system configuration.
// Questions are answered through ModalSeam or a ModalRecorder, which has to be in place before the
// call that asks. QSignalSpy counts what is reported, and also shows where a control must stay
// silent.
class TestShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edgelessBase();
    void edgelessTitleBarDrags();
    void loadingDialog();
    void waitDialogSizes();
    void waitDialogCancelAsks();
    void waitDialogOutlastsEscapeAndClose();
    void aboutLink_data();
    void aboutLink();
    void aboutBranding();
    void aboutDragsWithTheLeftButtonOnly();
    void scrollLabel();
    void languageList();
    void languageAcceptAndReject();
    void statusBarAreas();
    void importChecks_data();
    void importChecks();
    void importManufacturerList();
    void addCabinetTreeAndAccept();
    void addCabinetImportResults();
    void testScreenColoursAndBrightness();

private:
    QTemporaryDir m_dir;
    // Path of a one-byte file that serves as the cabinet file in the import tests.
    QString m_file;
};

void TestShellDialogs::initTestCase()
{
    // QSignalSpy keeps arguments as QVariant, so this list type has to be known to the meta type
    // system before addCabinetTreeAndAccept() reads it back from a signal.
    qRegisterMetaType<QList<CabinetData*>>();
    // Has to come before aboutBranding() saves a configuration, which then lands in a test folder
    // and not among the user's data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
    m_file = m_dir.filePath("type.rcfg");
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Any content will do, as the import checks ask only whether the file exists. The QFile closes
    // when it leaves this function.
    file.write("x");
}

void TestShellDialogs::edgelessBase()
{
    TessmateSpace::EdgelessDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.setWindowTitle("Title");
    QCOMPARE(dialog.titleBar()->title(), QString("Title"));
    // The content goes between title bar and button row.
    auto* layout = new QHBoxLayout;
    auto* label = new QLabel("body");
    layout->addWidget(label);
    // This setLayout() takes the layout as the dialog's content and leaves title bar and button
    // row in place.
    dialog.setLayout(layout);
    QCOMPARE(dialog.contentLayout(), layout);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Positions are valid only once the layout has run, hence the wait above. mapTo() brings label
    // and OK button into the dialog's coordinates, so that they can be compared.
    const int labelY = label->mapTo(&dialog, QPoint(0, 0)).y();
    QVERIFY(labelY >= dialog.titleBar()->height());
    QVERIFY(labelY < dialog.okButton()->mapTo(&dialog, QPoint(0, 0)).y());
    // A second layout replaces the first content.
    auto* second = new QVBoxLayout;
    second->addWidget(new QLabel("again"));
    dialog.setLayout(second);
    QCOMPARE(dialog.contentLayout(), second);

    // Buttons: 4 closes as rejected, OK accepts, Cancel rejects.
    QVERIFY(dialog.titleBar()->titleButton(4));
    // The indexes end at 4; one past the end and a negative one give null instead of another
    // button.
    QVERIFY(!dialog.titleBar()->titleButton(5));
    QVERIFY(!dialog.titleBar()->titleButton(-1));
    dialog.titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A new dialog already has the result Rejected, so only its disappearance shows that the close
    // button worked.
    QVERIFY(!dialog.isVisible());
    dialog.show();
    // OK goes before Cancel, so that the result is Accepted when Cancel is clicked and has to
    // change to Rejected.
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    dialog.show();
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.titleBar()->setTitleButtonVisible(0, false);
    // The dialog is closed at this point and isVisible() would be false for every child;
    // isHidden() tells an explicit hide apart from that.
    QVERIFY(dialog.titleBar()->titleButton(0)->isHidden());
    dialog.titleBar()->setTitleButtonToolTip(4, "close it");
    QCOMPARE(dialog.titleBar()->titleButton(4)->toolTip(), QString("close it"));
    dialog.setOKButtonVisible(false);
    QVERIFY(dialog.okButton()->isHidden());
    dialog.setDialogResizable(true);
    QVERIFY(dialog.isDialogResizable());

    // A replaced Cancel button is wired to reject().
    auto* own = new QPushButton("mine");
    dialog.setCancelButton(own);
    QCOMPARE(dialog.cancelButton(), own);
    dialog.show();
    own->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The result was Rejected before the click, so the closed dialog is the proof that the new
    // button is connected.
    QVERIFY(!dialog.isVisible());
}

void TestShellDialogs::edgelessTitleBarDrags()
{
    TessmateSpace::EdgelessDialog dialog;
    dialog.resize(300, 200);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read after the window is exposed, since the window system may place it elsewhere than asked.
    const QPoint start = dialog.pos();
    TessmateSpace::TitleBar* bar = dialog.titleBar();
    const QPoint grip(150, 10);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    // Built by hand to control every part: no button changes in this event, the left one is held,
    // and the global position is taken while the dialog still stands at its start.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 25)), QPointF(bar->mapToGlobal(grip + QPoint(40, 25))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 25));
    QCOMPARE(dialog.pos(), start + QPoint(40, 25));
}

void TestShellDialogs::loadingDialog()
{
    LoadingDialog dialog;
    QCOMPARE(dialog.size(), QSize(662, 374));
    QVERIFY(dialog.windowFlags() & Qt::SplashScreen);
    QCOMPARE(dialog.objectName(), QString("LoadingDialog"));
    dialog.setVersionText("V3.1.7");
    QCOMPARE(dialog.versionLabel()->text(), QString("V3.1.7"));
    QCOMPARE(dialog.versionLabel()->geometry(), QRect(44, 312, 221, 16));
    QCOMPARE(dialog.loadingLabel()->text(), QString("loading..."));
    dialog.show();
    QVERIFY(dialog.informationLabel()->isVisible());
    // Hides the version and information labels but leaves the loading text, which is why each of
    // the three is checked.
    dialog.hideVersionAndNotice();
    QVERIFY(!dialog.informationLabel()->isVisible());
    QVERIFY(!dialog.versionLabel()->isVisible());
    QVERIFY(dialog.loadingLabel()->isVisible());
}

void TestShellDialogs::waitDialogSizes()
{
    Dialog_Processing dialog;
    QCOMPARE(dialog.size(), QSize(260, 100));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QVERIFY(!dialog.isCancelShown());

    dialog.setShowOrHideCancelButtonFormSize(true);
    QCOMPARE(dialog.size(), QSize(260, 140));
    // The dialog grows by 40, from 100 to 140, and the button frame starts at the old lower edge.
    // It ends at 250 and 130, ten short of the right and lower edges.
    QCOMPARE(dialog.buttonFrame()->geometry(), QRect(180, 100, 70, 30));
    // A second call finds the flag set and does not grow it again.
    dialog.setShowOrHideCancelButtonFormSize(true);
    // Growing by 40 on each call would give 180 here.
    QCOMPARE(dialog.size(), QSize(260, 140));
    dialog.setShowOrHideCancelButtonFormSize(false);
    QCOMPARE(dialog.size(), QSize(260, 100));

    // The last argument says whether the cancel button is wanted; false keeps the base height.
    dialog.setProcessValue(45, false);
    QCOMPARE(dialog.text(), QString("45%"));
    dialog.setProcessValue(45, QString("Reading"), false);
    QCOMPARE(dialog.text(), QString("Reading (45%)"));
    QCOMPARE(dialog.processValue(), 45.0);
    dialog.setTextLabelValue("Another text", false);
    dialog.setProcessValue(QString("Plain"), false);
    // The calls that pass only a text change the words and leave the number as it was.
    QCOMPARE(dialog.processValue(), 45.0);

    // Hiding with the cancel button shown returns it to the base height, so
    // the next request grows it again.
    dialog.setTextLabelValue("Waiting", true);
    dialog.show();
    QCOMPARE(dialog.height(), 140);
    dialog.hide();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isCancelShown());
    QCOMPARE(dialog.height(), 100);
    // Hiding has cleared the flag. Were it still set, this call would be taken as a repeat and the
    // height would stay at 100.
    dialog.setShowOrHideCancelButtonFormSize(true);
    QCOMPARE(dialog.height(), 140);
}

// The main window's operations keep running under their wait dialog; a
// wait that Escape took away would leave the window open to edits of what
// they still work on.
void TestShellDialogs::waitDialogOutlastsEscapeAndClose()
{
    WAIT_DIALOG_OUTLASTS_ESCAPE_AND_CLOSE(Dialog_Processing);
}

void TestShellDialogs::waitDialogCancelAsks()
{
    Dialog_Processing dialog;
    QSignalSpy cancelled(&dialog, &Dialog_Processing::cancelClicked);
    int answer = 0;
    QStringList asked;
    // The answerer holds references to local variables, so it must not stay installed after this
    // function returns; the last line puts the previous one back.
    auto previous = ModalSeam::setDialogAnswerer([&](QDialog* box) {
        asked << box->windowTitle();
        return answer;
    });
    dialog.setTextLabelValue("Waiting", true);
    dialog.cancelButton()->click();
    // The question was asked and answered with 0, so nothing is reported. The two entries in the
    // list at the end show that both clicks asked.
    QCOMPARE(cancelled.count(), 0);
    answer = 1;
    dialog.cancelButton()->click();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(asked.size(), 2);
    // The dialog only reports; whoever listens decides.
    QVERIFY(dialog.isCancelShown());
    ModalSeam::setDialogAnswerer(previous);
}

void TestShellDialogs::aboutLink_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // The prefix ends in three slashes and the folder begins with one, which makes four. The
    // closing bracket of the tag is part of the expected end, so nothing may follow the file name.
    QTest::newRow("chinese") << "/opt/tess" << QString::fromUtf8("中文(zh-cn)")
                             << "file:////opt/tess/Agreement/LicenseAgreement-cn.html>";
    QTest::newRow("english") << "/opt/tess" << "English(en)" << "file:////opt/tess/Agreement/LicenseAgreement.html>";
    // A blank in the folder becomes %20, and a language other than Chinese gets the page without
    // "-cn".
    QTest::newRow("spaces") << "/opt/my tess" << QString::fromUtf8("русский(ru)")
                            << "file:////opt/my%20tess/Agreement/LicenseAgreement.html>";
}

void TestShellDialogs::aboutLink()
{
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const QString link = helpAbout::licenceLink(folder, language);
    QVERIFY2(link.endsWith(expected), qPrintable(link));
    QVERIFY(link.startsWith("<a style="));
}

void TestShellDialogs::aboutBranding()
{
    // The dialog reads the language of the saved configuration.
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Datas";
    QVERIFY(manager->loadSystemConfig("config.cfg", folder));
    manager->getSystemConfig()->setLangType(QString::fromUtf8("中文(zh-cn)"));
    // Saved before the dialog is built, because the link depends on the saved language: Chinese
    // leads to the "-cn" page checked below.
    QVERIFY(manager->saveSystemConfig());

    helpAbout about("V3.2", nullptr);
    QCOMPARE(about.objectName(), QString("HelpAboutDialog"));
    QCOMPARE(about.versionLabel()->text(), QString("V3.2"));
    QVERIFY(about.linkLabel()->text().contains("LicenseAgreement-cn.html"));
    QVERIFY(about.textLabel()->text().contains("V3.2"));
    QVERIFY(about.textLabel()->text().contains(helpAbout::supportAddress()));
    about.show();
    QVERIFY(about.linkLabel()->isVisible());

    CopyRightInfo plain;
    plain.setISCustom(false);
    plain.setSoftName("Other");
    about.setCopyRightInfo(&plain);
    // The record is not marked as custom, so its name "Other" is ignored.
    QCOMPARE(about.nameLabel()->text(), QString("Tessmate"));

    CopyRightInfo custom;
    custom.setISCustom(true);
    custom.setSoftName("Brand");
    custom.setVersioin("B1");
    custom.setCopyRight("(c) Brand");
    custom.setUrl("www.brand.example");
    about.setCopyRightInfo(&custom);
    QCOMPARE(about.nameLabel()->text(), QString("Brand"));
    QCOMPARE(about.versionLabel()->text(), QString("B1"));
    QCOMPARE(about.copyrightLabel()->text(), QString("(c) Brand"));
    QCOMPARE(about.textLabel()->text(), QString("www.brand.example"));
    QVERIFY(!about.linkLabel()->isVisible());

    auto* close = about.findChild<QToolButton*>("closeBtn");
    QVERIFY(close);
    close->click();
    QCOMPARE(about.result(), int(QDialog::Rejected));
}

void TestShellDialogs::aboutDragsWithTheLeftButtonOnly()
{
    helpAbout about("V1", nullptr);
    about.move(50, 60);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QPoint start = about.pos();
    // Presses, moves with the button held and releases. The global position is computed before the
    // window moves, so the distance equals the given offset.
    auto drag = [&about](Qt::MouseButton button, const QPoint& by) {
        const QPoint grip(200, 200);
        QTest::mousePress(&about, button, Qt::NoModifier, grip);
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + by), QPointF(about.mapToGlobal(grip + by)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(&about, &move);
        QTest::mouseRelease(&about, button, Qt::NoModifier, grip + by);
    };
    drag(Qt::RightButton, QPoint(30, 30));
    // The right button must leave the window where it was, which also keeps the start position
    // valid for the left drag below.
    QCOMPARE(about.pos(), start);
    drag(Qt::LeftButton, QPoint(30, -20));
    QCOMPARE(about.pos(), start + QPoint(30, -20));
}

void TestShellDialogs::scrollLabel()
{
    vScrollLabel label;
    label.resize(200, 100);
    label.setText("short");
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // A label shown after it with a long text starts and scrolls on: the
    // short one's start, were it due, would have come before.
    vScrollLabel later;
    later.resize(200, 100);
    // One word without a blank, far wider than 200 pixels, so it can only be wrapped inside the
    // word.
    later.setText(QString(1500, QLatin1Char('W')));
    later.show();
    // An offset above 2 means the text has really moved. The long limit allows for a slow machine,
    // and the wait ends as soon as the condition holds.
    QTRY_VERIFY_WITH_TIMEOUT(later.scrollOffset() > 2, 30000);
    QVERIFY(!label.isScrolling());
    later.hide();
    label.hide();

    // Line feeds are kept and each starts a line.
    label.setText("a\nb\nc");
    const int lineHeight = QFontMetrics(label.font()).height();
    QCOMPARE(label.metrics(), 3 * lineHeight);
    QCOMPARE(label.text(), QString("a\nb\nc"));

    // A long text wraps to the width and scrolls; showing again restarts at 0.
    label.setText(QString(1500, QLatin1Char('W')));
    const int height = label.metrics();
    // text() returns the text with the line feeds that wrapping put in, so splitting it gives the
    // lines as drawn.
    const QStringList lines = label.text().split('\n');
    QCOMPARE(height, lines.size() * lineHeight);
    for (const QString& line : lines) {
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(line) <= label.width());
    }
    label.show();
    QVERIFY(label.cycleHeight() > 424);
    QTRY_VERIFY_WITH_TIMEOUT(label.isScrolling(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(label.scrollOffset() > 2, 30000);
    // Hiding stops the scrolling and sets the offset back at once, so the next show begins at the
    // top.
    label.hide();
    QCOMPARE(label.scrollOffset(), 0);
    QVERIFY(!label.isScrolling());
}

void TestShellDialogs::languageList()
{
    LanguageSelectedDialog dialog;
    QCOMPARE(dialog.size(), QSize(341, 172));
    dialog.setLanguageList({"English(en)", "Klingon(tlh)", QString::fromUtf8("中文(zh-cn)")});
    // Only languages that the dialog knows reach the box: "Klingon(tlh)" is dropped and two
    // remain. languageList() still returns all three as they were given.
    QCOMPARE(dialog.comboBox()->count(), 2);
    QCOMPARE(dialog.comboBox()->getItemText(0), QString("English(en)"));
    QCOMPARE(dialog.currentLanguageText(), QString("English(en)"));
    dialog.setCurrentLanguage(QString::fromUtf8("中文(zh-cn)"));
    QCOMPARE(dialog.currentLanguageText(), QString::fromUtf8("中文(zh-cn)"));
    QCOMPARE(dialog.currentLanguage(), QString::fromUtf8("中文(zh-cn)"));
    // A language that the list does not hold keeps the selection.
    dialog.setCurrentLanguage("Deutsch(de)");
    QCOMPARE(dialog.currentLanguageText(), QString::fromUtf8("中文(zh-cn)"));
    QCOMPARE(dialog.languageList().size(), 3);
}

void TestShellDialogs::languageAcceptAndReject()
{
    LanguageSelectedDialog empty;
    empty.setLanguageList({});
    QCOMPARE(empty.comboBox()->count(), 0);
    empty.show();
    empty.okButton()->click();
    // With nothing to choose, OK does not close the dialog, and the result stays as it was at the
    // start.
    QVERIFY(empty.isVisible());
    QCOMPARE(empty.result(), int(QDialog::Rejected));

    LanguageSelectedDialog dialog;
    dialog.setLanguageList(LanguageSelectedDialog::knownLanguages());
    dialog.selectLanguage("Deutsch(de)");
    // Created after selectLanguage(), so it counts only what the buttons cause.
    QSignalSpy chosen(&dialog, &LanguageSelectedDialog::signals_notifyCurrentLanguageIndex);
    dialog.show();
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(chosen.count(), 1);
    // The number reported is the place of "Deutsch(de)" in the list of known languages.
    QCOMPARE(chosen.first().first().toInt(), 3);
    dialog.show();
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.show();
    dialog.findChild<QToolButton*>("toolButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Still 1: neither Cancel nor the tool button reports a language.
    QCOMPARE(chosen.count(), 1);
}

void TestShellDialogs::statusBarAreas()
{
    StatusBarWidget bar;
    bar.resize(1600, 46);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.getLeftWidget()->width(), 1000);
    QCOMPARE(bar.getRightWidget()->width(), 336);
    // At a width of 1600 the right area of 336 starts at about 1264, which leaves more than 200
    // for the middle.
    QVERIFY(bar.getRightWidget()->x() > 1000 + 200);
    bar.resize(1200, 46);
    // Laid out again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Both areas together need 1336, more than the 1200 there is, and still neither may shrink.
    QCOMPARE(bar.getLeftWidget()->width(), 1000);
    QCOMPARE(bar.getRightWidget()->width(), 336);
}

void TestShellDialogs::importChecks_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("entryRemoved");
    // "FILE" and "FOLDER" are marks that importChecks() replaces with real paths.
    const QString good = "FILE";
    QTest::newRow("blanks around") << "  Acme  " << " P3 " << good << QString() << false;
    // An apostrophe passes too, beyond the characters that the message names.
    QTest::newRow("apostrophe and space") << "Joe's Works" << "P 3" << good << QString() << false;
    // A fault in the maker also removes an entry from the maker box; faults in the name or file
    // leave the box as it is.
    QTest::newRow("empty maker") << "   " << "P3" << good << QString::fromUtf8("请选择制造商!") << true;
    QTest::newRow("hyphen in maker") << "Ac-me" << "P3" << good
                                     << QString::fromUtf8("制造商名称只能为数字、字母、下划线、空格!") << true;
    QTest::newRow("empty name") << "Acme" << "  " << good << QString::fromUtf8("箱体名称不能为空!") << false;
    QTest::newRow("slash in name") << "Acme" << "a/b" << good << QString::fromUtf8("箱体名称只能为数字、字母、下划线、空格!")
                                   << false;
    QTest::newRow("no file") << "Acme" << "P3" << QString() << QString::fromUtf8("箱体文件不能为空!") << false;
    // A folder exists but is not a file, so it gets the message for a missing file.
    QTest::newRow("a folder") << "Acme" << "P3" << "FOLDER" << QString::fromUtf8("箱体文件不存在!") << false;
}

void TestShellDialogs::importChecks()
{
    QFETCH(QString, maker);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, entryRemoved);
    if (file == "FILE") {
        file = m_file;
    } else if (file == "FOLDER") {
        file = m_dir.path();
    }
    AddCabinetImportForm form;
    QCOMPARE(form.size(), QSize(350, 212));
    QSignalSpy notified(&form, &AddCabinetImportForm::notifyCabinetData);
    form.manufacturerBox()->setEditText(maker);
    form.cabinetNameEdit()->setText(name);
    form.fileEdit()->setText(file);
    // Counted after the maker text is set and before OK, so the difference at the end comes from
    // on_accept() alone.
    const int entries = form.manufacturerBox()->count();
    ModalRecorder boxes;
    form.on_accept();
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(notified.count(), 1);
        // The checked texts go on, without the blanks around them.
        QCOMPARE(notified.first().at(0).toString(), maker.trimmed());
        QCOMPARE(notified.first().at(1).toString(), name.trimmed());
        QCOMPARE(notified.first().at(2).toString(), file);
        // Every good OK signals again; the dialog stays open.
        form.on_accept();
        QCOMPARE(notified.count(), 2);
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.saw(message), qPrintable(boxes.texts().join("|")));
        QCOMPARE(notified.count(), 0);
        QCOMPARE(form.manufacturerBox()->count(), entryRemoved ? entries - 1 : entries);
    }
}

void TestShellDialogs::importManufacturerList()
{
    QList<CabinetData*> records;
    for (const char* maker : {"Acme", "Others", "Acme", "Bolt"}) {
        auto* data = new CabinetData;
        data->setFactory(maker);
        records << data;
    }
    AddCabinetImportForm form;
    QCOMPARE(form.manufacturerBox()->currentText(), QString("Others"));
    form.setCabinetList(records);
    QStringList makers;
    for (int i = 0; i < form.manufacturerBox()->count(); ++i) {
        makers << form.manufacturerBox()->itemText(i);
    }
    // Each maker appears once, in the order of first appearance, after the fixed entry "Others";
    // the record that is itself called "Others" adds no second one.
    QCOMPARE(makers, QStringList({"Others", "Acme", "Bolt"}));
    form.setCabinetList(records.mid(3));
    // Only the record of "Bolt" is passed, giving "Others" and "Bolt". The list is rebuilt on each
    // call; adding to it would leave three entries.
    QCOMPARE(form.manufacturerBox()->count(), 2);
    // Answers only when the filter offers *.rcfg files, so a wrong filter leaves the file edit
    // empty and fails the check below.
    auto previous = ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion& question) {
        return question.filter.contains("*.rcfg") ? m_file : QString();
    });
    form.on_browsePath();
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(form.fileEdit()->text(), m_file);
    // The test made the records and deletes them itself; the form only read their makers.
    qDeleteAll(records);
}

void TestShellDialogs::addCabinetTreeAndAccept()
{
    shelltest::fillCabinetLibrary({
        {"Acme", "P3", 192, 192}, {"Bolt", "P2", 128, 128}, {"Acme", "P4", 256, 256}});

    // The project's buttons: P3 in its size, P2 in another size, an add button.
    CabinetButton p3(nullptr, BtnCabinetType);
    p3.setMakerName("Acme");
    p3.setCabinetName("P3");
    p3.setCabinetSize(192, 192);
    CabinetButton p2(nullptr, BtnCabinetType);
    p2.setMakerName("Bolt");
    p2.setCabinetName("P2");
    p2.setCabinetSize(64, 64);
    CabinetButton add(nullptr, BtnAddCabinet);
    add.setMakerName("Acme");
    add.setCabinetName("P4");
    add.setCabinetSize(256, 256);

    AddCabinetForm form;
    QCOMPARE(form.size(), QSize(510, 400));
    form.setCabinetButtons({&p3, &p2, &add});
    TreeViewEx* tree = form.tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Acme"));
    // The two Acme types are not neighbours in the library but share one maker row.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    // A row is ticked when a cabinet type button has the same maker, name and size. P3 matches; P4
    // matches in all three but belongs to the add button; P2 is 64 x 64 on its button and 128 x
    // 128 in the library.
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(tree->topLevelItem(0)->child(1)->checkState(0), Qt::Unchecked);
    QCOMPARE(tree->topLevelItem(1)->child(0)->checkState(0), Qt::Unchecked);

    QSignalSpy added(&form, &AddCabinetForm::signal_notifyAddCabine);
    // Needed for the second accept(), which opens a message box.
    ModalRecorder boxes;
    form.accept();
    QCOMPARE(added.count(), 1);
    const auto chosen = added.first().first().value<QList<CabinetData*>>();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first()->getCabinet(), QString("P3"));
    QCOMPARE(form.result(), int(QDialog::Accepted));

    // Takes away the only tick. With nothing chosen accept() shows a message and sends no signal,
    // so the count stays 1.
    tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
    form.accept();
    QCOMPARE(added.count(), 1);
    QVERIFY(boxes.saw(QString::fromUtf8("请添加箱体!")));
}

void TestShellDialogs::addCabinetImportResults()
{
    // Code 0 means success and has no text; the other codes each have their message.
    QCOMPARE(AddCabinetForm::importResultText(0), QString());
    QCOMPARE(AddCabinetForm::importResultText(1), QString::fromUtf8("参数错误！"));
    QCOMPARE(AddCabinetForm::importResultText(2), QString::fromUtf8("文件错误！"));
    // A taken maker and name says so, not that they must differ.
    QCOMPARE(AddCabinetForm::importResultText(3), QString::fromUtf8("该制造商下已有同名箱体！"));

    // The import dialog is made once and reused; an accepted import reloads.
    AddCabinetForm form;
    form.setCabinetButtons({});
    // Answers the import dialog as cancelled, so on_importClicked() returns without importing.
    ModalRecorder boxes(QDialog::Rejected);
    form.on_importClicked();
    AddCabinetImportForm* first = form.importForm();
    QVERIFY(first);
    form.on_importClicked();
    QCOMPARE(form.importForm(), first);
    // A refused import (a text missing) shows the message and keeps it open.
    boxes.clear();
    // Called directly, past the import dialog's own checks, so that the empty maker reaches the
    // import and comes back as code 1.
    form.on_notifyCabinetData(QString(), "P9", m_file);
    QVERIFY(boxes.saw(QString::fromUtf8("参数错误！")));
}

void TestShellDialogs::testScreenColoursAndBrightness()
{
    TestScreenDialog dialog;
    QCOMPARE(dialog.size(), QSize(400, 200));
    QCOMPARE(dialog.objectName(), QString("TestScreenDialog"));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("屏显颜色"));
    QVERIFY(dialog.okButton()->isHidden());
    QVERIFY(dialog.titleBar()->titleButton(0)->isHidden());
    QCOMPARE(dialog.titleBar()->titleButton(4)->toolTip(), QString::fromUtf8("关闭"));
    QVERIFY(!dialog.colourGroup()->checkedButton());
    QCOMPARE(dialog.slider()->value(), 200);
    QCOMPARE(dialog.spinBox()->value(), 200);

    QSignalSpy colours(&dialog, &TestScreenDialog::signal_buttonClicked);
    QSignalSpy values(&dialog, &TestScreenDialog::signal_valueChange);
    dialog.colourGroup()->button(2)->click();
    dialog.colourGroup()->button(2)->click();
    // The second click finds the colour already chosen and is reported all the same, so a pattern
    // can be sent again.
    QCOMPARE(colours.count(), 2);
    QCOMPARE(colours.at(1).first().toInt(), 2);
    QVERIFY(dialog.colourGroup()->button(2)->isChecked());
    dialog.colourGroup()->button(0)->click();
    QVERIFY(!dialog.colourGroup()->button(2)->isChecked());

    // Moving either control moves the other without reporting.
    dialog.slider()->setValue(10);
    QCOMPARE(dialog.spinBox()->value(), 10);
    dialog.spinBox()->setValue(300);
    // 300 is cut to the maximum of 255 before it reaches the slider, so the two controls cannot
    // drift apart.
    QCOMPARE(dialog.spinBox()->value(), 255);
    QCOMPARE(dialog.slider()->value(), 255);
    QCOMPARE(values.count(), 0);
    // Releasing the slider reports, even unmoved; so does finished editing.
    emit dialog.slider()->sliderReleased();
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.last().first().toInt(), 255);
    dialog.spinBox()->setValue(40);
    // Setting 40 alone reports nothing; finishing the edit does, with the value held at that
    // moment.
    emit dialog.spinBox()->editingFinished();
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.last().first().toInt(), 40);
}

// The generated main creates the QApplication that widgets need, then runs the test slots in the
// order of their declaration.
QTEST_MAIN(TestShellDialogs)
#include "tst_shell_dialogs.moc"
