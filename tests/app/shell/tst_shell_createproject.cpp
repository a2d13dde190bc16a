// The new project dialog: name and folder checks, the replace question,
// load limits and their warnings, wiring directions, modes and the record
// it fills at OK.
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CabinetSelectionFrame.h"
#include "CheckBoxEx.h"
#include "CreateProjectForm.h"
#include "CreateScreenSizeFrame.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "SpinBoxEx.h"
#include "TreeViewEx.h"
#include "fixtures/ShellTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>
#include <QToolButton>
#include <QApplication>
#include <QtTest>

#include <tuple>

using shelltest::ModalRecorder;

// Drives a CreateProjectForm through its calls and child widgets, then reads back the dialog
// result and the record that accept() fills. The program folder, device capabilities and cabinet
// library are set up once and shared, while init() builds a new form before each test or data row
// and cleanup() destroys it. Tests that expect a message box create a ModalRecorder before the
// call that may open it. Widgets are found by object name, type or position, so the order of the
// form's children is part of what these tests rely on.
class TestCreateProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nameChecks_data();
    void nameChecks();
    void folderChecks();
    void replaceQuestion_data();
    void replaceQuestion();
    void loadWarnings();
    void loadLimitsFollowTheModel();
    void wiringDirections();
    void modesAndStepTitles();
    void cabinetTypesByMode();
    void deviceModelIdTakesTheLargestOfOneName();
    void fieldLimits();

private:
    CreateProjectForm* makeForm();
    LineEditEx* nameEdit(CreateProjectForm* form);
    LineEditEx* folderEdit(CreateProjectForm* form);
    SpinBoxEx* spinBox(CreateProjectForm* form, int index);
    QList<QToolButton*> directionButtons(CreateProjectForm* form);

    // Holds the program folder and is also the default project folder, so a project file left here
    // would bring up the replace question in a later test.
    QTemporaryDir m_dir;
    QScopedPointer<CreateProjectForm> m_form;
};

void TestCreateProject::initTestCase()
{
    // Moves the standard locations to test folders, so the run does not touch the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.filePath("program"));
    QDir().mkpath(m_dir.filePath("program"));
    // After id and name come default width and height, minimum width and height, then best width
    // and height: TS-V6 starts at 3840 x 1080, goes down to 800 wide and is best up to 3840 x
    // 2160. The two "Twin" rows share a name on purpose, for the model id test.
    shelltest::loadCapabilities(m_dir.filePath("Devices"),
                                {{0x1103, "TS-V6", 3840, 1080, 800, 600, 3840, 2160},
                                 {0x0101, "Sender A", 1920, 1080, 2000, 600, 3840, 3840},
                                 {0x0102, "Twin", 1920, 1200},
                                 {0x0105, "Twin", 1920, 1200}});

    // A library with two makers, one of them with two types.
    shelltest::fillCabinetLibrary({
        {"Maker B", "P3", 192, 192}, {"Maker A", "P2", 128, 128}, {"Maker B", "Wide", 256, 128}});
    // The library is one instance for the whole process; cabinetTypesByMode() uses fixed positions
    // in it, which hold only with exactly these three entries in this order.
    QCOMPARE(CabinetLibraryManager::getInstance()->getCabinetList().size(), 3);
}

void TestCreateProject::init()
{
    m_form.reset(makeForm());
}

void TestCreateProject::cleanup()
{
    m_form.reset();
}

// The caller owns the returned form; init() hands it to m_form.
CreateProjectForm* TestCreateProject::makeForm()
{
    auto* form = new CreateProjectForm;
    form->retranslateUi();
    form->resetProjectName();
    // accept() refuses an empty or missing folder, so the form gets one that exists and each test
    // starts from a state that passes.
    form->setProjectPath(m_dir.path());
    form->setAutoLineChecked(true);
    form->setOnlineMode(false);
    form->updateCabinetSelection();
    return form;
}

// The name and folder edits share one object name and are told apart by position only: 0 is the
// name, 1 the folder. value() gives null instead of asserting when there is no such edit.
LineEditEx* TestCreateProject::nameEdit(CreateProjectForm* form)
{
    const QList<LineEditEx*> edits = form->findChildren<LineEditEx*>("LineEditWithUnderLine");
    return edits.value(0);
}

LineEditEx* TestCreateProject::folderEdit(CreateProjectForm* form)
{
    const QList<LineEditEx*> edits = form->findChildren<LineEditEx*>("LineEditWithUnderLine");
    return edits.value(1);
}

SpinBoxEx* TestCreateProject::spinBox(CreateProjectForm* form, int index)
{
    QList<SpinBoxEx*> boxes;
    for (SpinBoxEx* box : form->findChildren<SpinBoxEx*>()) {
        // The object name changes between "NormalColorSpinBox" and "AbnormalColorSpinBox" with the
        // load warning. Matching the common ending finds the box in both states, and the order
        // kept here makes 0 the width and 1 the height.
        if (box->objectName().endsWith("ColorSpinBox")) {
            boxes << box;
        }
    }
    return boxes.value(index);
}

QList<QToolButton*> TestCreateProject::directionButtons(CreateProjectForm* form)
{
    auto* frame = form->findChild<QFrame*>("ConnectFrame");
    // Only direct children count, so a button's position in the list equals its direction number.
    // A missing frame gives an empty list, which fails the size check in the caller.
    return frame ? frame->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : QList<QToolButton*>();
}

// An empty message marks a name that must pass, and only then is the file column used.
void TestCreateProject::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::newRow("spaces around") << " Demo " << QString() << "Demo.srcx";
    QTest::newRow("chinese and underscore") << QString::fromUtf8("屏幕_1") << QString() << QString::fromUtf8("屏幕_1.srcx");
    QTest::newRow("hyphen") << "a-b" << QString::fromUtf8("名称只能为数字、字母、下划线、汉字!") << QString();
    QTest::newRow("inner space") << "a b" << QString::fromUtf8("名称只能为数字、字母、下划线、汉字!") << QString();
    QTest::newRow("dot") << "a.b" << QString::fromUtf8("名称只能为数字、字母、下划线、汉字!") << QString();
    // Blanks are trimmed before the checks, so this ends as an empty name and gets the empty
    // message, not the one about characters.
    QTest::newRow("only spaces") << "   " << QString::fromUtf8("名称不能为空!") << QString();
    QTest::newRow("slash") << "../x" << QString::fromUtf8("名称只能为数字、字母、下划线、汉字!") << QString();
}

void TestCreateProject::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, file);
    ModalRecorder boxes;
    nameEdit(m_form.data())->setText(typed);
    m_form->accept();
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(m_form->result(), int(QDialog::Accepted));
        // The path is the chosen folder, a slash and the trimmed name with its ending: " Demo "
        // becomes "Demo.srcx" in the folder.
        QCOMPARE(m_form->getScreenCreateParam().projectFile, m_dir.path() + "/" + file);
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.saw(message), qPrintable(boxes.texts().join("|")));
        // A new QDialog already has the result Rejected, so this shows that accept() stopped
        // early, not that reject() ran.
        QCOMPARE(m_form->result(), int(QDialog::Rejected));
        QVERIFY(m_form->getScreenCreateParam().projectFile.isEmpty());
    }
}

void TestCreateProject::folderChecks()
{
    ModalRecorder boxes;
    m_form->setProjectPath(QString());
    m_form->accept();
    QVERIFY(boxes.saw(QString::fromUtf8("路径不能为空!")));

    // A folder removed after it was chosen.
    const QString gone = m_dir.filePath("gone");
    // The folder has to exist while it is set and be gone at OK, which shows that accept() looks
    // at the disk again.
    QVERIFY(QDir().mkpath(gone));
    m_form->setProjectPath(gone);
    QVERIFY(QDir(gone).removeRecursively());
    // Drops the empty-path message, so that the count of 1 below belongs to the second accept()
    // alone.
    boxes.clear();
    m_form->accept();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.saw(QString::fromUtf8("路径不存在!")));
    QCOMPARE(m_form->result(), int(QDialog::Rejected));

    // The chooser: cancelled changes nothing, a choice becomes the folder.
    m_form->setProjectPath(m_dir.path());
    // An empty answer stands for a cancelled chooser. Any kind of question other than a folder
    // gets "x", which would turn up in the folder edit and fail the next check.
    auto previous = ModalSeam::setFileAnswerer([](const ModalSeam::FileQuestion& question) {
        return question.kind == ModalSeam::FileKind::Directory ? QString() : QString("x");
    });
    m_form->slot_BrowseClicked();
    QCOMPARE(folderEdit(m_form.data())->text(), m_dir.path());
    const QString chosen = m_dir.filePath("chosen");
    QDir().mkpath(chosen);
    // Answers only when the question carries a start folder; without one the choice counts as
    // cancelled and the last check fails.
    ModalSeam::setFileAnswerer([chosen](const ModalSeam::FileQuestion& question) {
        return question.dir.isEmpty() ? QString() : chosen;
    });
    m_form->slot_BrowseClicked();
    // Put back before the last check, because a failing QCOMPARE leaves the function at once.
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(folderEdit(m_form.data())->text(), chosen);
}

void TestCreateProject::replaceQuestion_data()
{
    // The number is the result that the question box returns. Only 1 may replace the file; 0 and
    // 255 both leave the dialog open.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("yes replaces") << 1 << true;
    QTest::newRow("no keeps the dialog open") << 0 << false;
    QTest::newRow("closing the box is no answer") << 255 << false;
}

void TestCreateProject::replaceQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    const QString file = m_dir.filePath("Demo.srcx");
    // An empty file is enough, since the question depends on the file being there and not on its
    // content.
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    ModalRecorder boxes(answer);
    nameEdit(m_form.data())->setText("Demo");
    m_form->accept();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.saw(file));
    QCOMPARE(m_form->result() == QDialog::Accepted, accepted);
    if (!accepted) {
        // After a refusal the whole name is selected, so the next typed character replaces it, and
        // the record still has no project file.
        QCOMPARE(nameEdit(m_form.data())->selectedText(), QString("Demo"));
        QVERIFY(m_form->getScreenCreateParam().projectFile.isEmpty());
    } else {
        QCOMPARE(m_form->getScreenCreateParam().projectFile, file);
    }
    QFile::remove(file);
}

void TestCreateProject::loadWarnings()
{
    // The first model (0x1103) allows 3840 x 2160 at best.
    SpinBoxEx* width = spinBox(m_form.data(), 0);
    SpinBoxEx* height = spinBox(m_form.data(), 1);
    QVERIFY(width && height);
    // The limit itself is still normal: 3840 passes and 3841 is the first value to warn.
    width->setValue(3840);
    QCOMPARE(width->objectName(), QString("NormalColorSpinBox"));
    QVERIFY(width->toolTip().isEmpty());
    width->setValue(3841);
    QCOMPARE(width->objectName(), QString("AbnormalColorSpinBox"));
    QCOMPARE(width->toolTip(), QString::fromUtf8("超出最优带载"));
    // Each box is held against its own limit, here 2161 against a best height of 2160.
    height->setValue(2161);
    QCOMPARE(height->objectName(), QString("AbnormalColorSpinBox"));
    // A warning never blocks OK.
    ModalRecorder boxes;
    m_form->accept();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(m_form->getScreenCreateParam().maxLoadWidth, 3841);
    QCOMPARE(m_form->getScreenCreateParam().maxLoadHeight, 2161);
    // Going back under the limit takes away both the object name and the tool tip of the warning.
    width->setValue(3000);
    QCOMPARE(width->objectName(), QString("NormalColorSpinBox"));
    QVERIFY(width->toolTip().isEmpty());
}

void TestCreateProject::loadLimitsFollowTheModel()
{
    auto* devices = m_form->findChild<QComboBox*>();
    QVERIFY(devices);
    // 0x1103 is one of the preferred models, which come before the rest, so this model is selected
    // when the form opens.
    QCOMPARE(devices->itemText(0), QString("TS-V6"));
    SpinBoxEx* width = spinBox(m_form.data(), 0);
    SpinBoxEx* height = spinBox(m_form.data(), 1);
    QCOMPARE(width->value(), 3840);
    QCOMPARE(width->minimum(), 800);
    // The maximum lies well above the best width of 3840; without that room the values that warn
    // could not be entered.
    QCOMPARE(width->maximum(), 7680);
    QCOMPARE(height->value(), 1080);
    // "Sender A" has a minimum width above its default width.
    devices->setCurrentText("Sender A");
    // Choosing the model sets the range anew. Its default width of 1920 is below its minimum of
    // 2000, so the box shows 2000, while the height keeps the default of 1080.
    QCOMPARE(width->minimum(), 2000);
    QCOMPARE(width->value(), 2000);
    QCOMPARE(height->value(), 1080);
    width->setValue(3840);
    QCOMPARE(width->objectName(), QString("NormalColorSpinBox"));
    // The best height now comes from "Sender A": the warning starts at 3841 and no longer at 2161.
    height->setValue(3841);
    QCOMPARE(height->objectName(), QString("AbnormalColorSpinBox"));
    ModalRecorder boxes;
    m_form->accept();
    QCOMPARE(m_form->getScreenCreateParam().deviceModelId, quint16(0x0101));
}

void TestCreateProject::wiringDirections()
{
    const QList<QToolButton*> buttons = directionButtons(m_form.data());
    QCOMPARE(buttons.size(), 8);
    QCOMPARE(m_form->lineDirection(), 0);
    buttons.at(5)->click();
    QCOMPARE(m_form->lineDirection(), 5);
    // Clicking the checked button keeps it checked; one at most.
    buttons.at(5)->click();
    QCOMPARE(m_form->lineDirection(), 5);
    int checked = 0;
    // Counting over all eight buttons shows that choosing 5 also released button 0.
    for (QToolButton* button : buttons) {
        checked += button->isChecked() ? 1 : 0;
    }
    QCOMPARE(checked, 1);

    m_form->setAutoLineChecked(false);
    QVERIFY(!m_form->isAutoLineChecked());
    QCOMPARE(m_form->lineDirection(), -1);
    QVERIFY(!buttons.at(0)->isEnabled());
    ModalRecorder boxes;
    m_form->accept();
    // This is the first OK of this form, so no direction has been recorded yet and the flag is
    // still false.
    QCOMPARE(m_form->getScreenCreateParam().lineDirection, -1);
    QCOMPARE(m_form->getScreenCreateParam().hasLineDirection, false);

    m_form->setAutoLineChecked(true);
    // Switching automatic wiring on again starts at direction 0; the earlier choice of 5 is not
    // restored.
    QCOMPARE(m_form->lineDirection(), 0);
    m_form->accept();
    QCOMPARE(m_form->getScreenCreateParam().lineDirection, 0);
    QCOMPARE(m_form->getScreenCreateParam().hasLineDirection, true);
    // Once set, the flag stays.
    m_form->setAutoLineChecked(false);
    m_form->accept();
    // The record lives on between calls of accept(). The direction follows the last OK while the
    // flag does not, so the flag alone does not tell that a direction is set now.
    QCOMPARE(m_form->getScreenCreateParam().lineDirection, -1);
    QCOMPARE(m_form->getScreenCreateParam().hasLineDirection, true);
}

void TestCreateProject::modesAndStepTitles()
{
    auto titles = [this]() {
        QStringList texts;
        for (QLabel* label : m_form->findChildren<QLabel*>()) {
            // Picks the step titles: plain labels that carry the "NormalLabel" property and have a
            // dot in the text. LabelEx objects are passed over, although they are QLabels too.
            if (!qobject_cast<LabelEx*>(label) && label->property("NormalLabel").toBool()
                && label->text().contains('.')) {
                texts << label->text();
            }
        }
        // Child order need not be the order on screen. Sorting as text works because the step
        // numbers have one digit.
        texts.sort();
        return texts;
    };
    auto* tree = m_form->findChild<TreeViewEx*>();
    QVERIFY(tree);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.data()));
    QVERIFY(m_form->isNormalMode());
    QVERIFY(tree->isHidden());
    // Offline the numbers run 1, 3, 4, 5, 6, since no label that passes the filter carries the 2.
    QCOMPARE(titles(), QStringList({QString::fromUtf8("1.项目名称"), QString::fromUtf8("3.箱体选择"),
                                    QString::fromUtf8("4.屏体大小"), QString::fromUtf8("5.设备最大带载"),
                                    QString::fromUtf8("6.连线方式")}));

    // Going online also switches to smart mode and shows the tree. slot_ModelClicked() then
    // changes only the mode, so the form can be online and in normal mode, with the steps numbered
    // 1 to 5.
    m_form->setOnlineMode(true);
    QVERIFY(!m_form->isNormalMode());
    QVERIFY(!tree->isHidden());
    m_form->slot_ModelClicked();
    QVERIFY(m_form->isNormalMode());
    QVERIFY(tree->isHidden());
    QCOMPARE(titles(), QStringList({QString::fromUtf8("1.项目名称"), QString::fromUtf8("2.箱体选择"),
                                    QString::fromUtf8("3.屏体大小"), QString::fromUtf8("4.设备最大带载"),
                                    QString::fromUtf8("5.连线方式")}));
    ModalRecorder boxes;
    m_form->accept();
    QCOMPARE(m_form->getScreenCreateParam().isOnline, true);
    QCOMPARE(m_form->getScreenCreateParam().isNormalMode, true);
}

void TestCreateProject::cabinetTypesByMode()
{
    ModalRecorder boxes;
    // Normal mode: the first type of the first maker in text order.
    m_form->accept();
    ScreenCreateParam param = m_form->getScreenCreateParam();
    // "Maker B" comes first in the library, so getting "Maker A" shows that this selection is
    // sorted by text. The type text carries the size as well.
    QCOMPARE(param.manufacturer, QString("Maker A"));
    QCOMPARE(param.cabinetType, QString("P2(128,128)"));
    QCOMPARE(param.cabinetList.size(), 1);
    QCOMPARE(param.cabinetList.first()->getCabinet(), QString("P2"));
    // Five by five comes from the form; a default record starts with one column.
    QCOMPARE(int(param.columnCount), 5);
    QCOMPARE(int(param.rowCount), 5);

    // Smart mode: the ticked rows, makers in library order.
    m_form->setOnlineMode(true);
    m_form->updateCabinetTree();
    auto* tree = m_form->findChild<TreeViewEx*>();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Maker B"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    // Row 0 is "Maker B" with P3 and Wide, row 1 is "Maker A" with P2, so the ticks choose Wide
    // and P2 and leave P3 out.
    tree->topLevelItem(0)->child(1)->setCheckState(0, Qt::Checked);
    tree->topLevelItem(1)->child(0)->setCheckState(0, Qt::Checked);
    m_form->accept();
    param = m_form->getScreenCreateParam();
    QCOMPARE(param.isNormalMode, false);
    QCOMPARE(param.cabinetList.size(), 2);
    QCOMPARE(param.cabinetList.at(0)->getCabinet(), QString("Wide"));
    QCOMPARE(param.cabinetList.at(1)->getCabinet(), QString("P2"));

    // Leaving smart mode and coming back reloads the tree without the ticks.
    m_form->slot_ModelClicked();
    m_form->slot_ModelClicked();
    QCOMPARE(tree->topLevelItem(0)->child(1)->checkState(0), Qt::Unchecked);
    // Ticks of the library dialog's last choice survive a reload.
    const QList<CabinetData*> library = CabinetLibraryManager::getInstance()->getCabinetList();
    // Entry 0 of the library is P3 of "Maker B", the first child of the first row.
    m_form->slot_selectCabinets({library.at(0)});
    m_form->updateCabinetTree();
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
}

void TestCreateProject::deviceModelIdTakesTheLargestOfOneName()
{
    auto* devices = m_form->findChild<QComboBox*>();
    devices->setCurrentText("Twin");
    ModalRecorder boxes;
    m_form->accept();
    // Models 0x0102 and 0x0105 are both listed as "Twin"; the larger id is recorded, whichever of
    // them the combo box selected.
    QCOMPARE(m_form->getScreenCreateParam().deviceModelId, quint16(0x0105));
}

void TestCreateProject::fieldLimits()
{
    QCOMPARE(nameEdit(m_form.data())->maxLength(), 25);
    // The default name in the installed language (here the source's).
    QCOMPARE(nameEdit(m_form.data())->text(), QString::fromUtf8("工程"));
    // Without focus the edit takes no typed text; the folder changes through the chooser or
    // setProjectPath().
    QCOMPARE(folderEdit(m_form.data())->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_form->size(), QSize(540, 710));
    QCOMPARE(m_form->windowTitle(), QString::fromUtf8("创建项目"));
    // A default record.
    const ScreenCreateParam fresh;
    QCOMPARE(int(fresh.columnCount), 1);
    QCOMPARE(fresh.maxLoadWidth, 1920);
    QCOMPARE(fresh.maxLoadHeight, 1080);
    QCOMPARE(fresh.lineDirection, -1);
    QCOMPARE(fresh.isNormalMode, true);
    QCOMPARE(fresh.isOnline, false);
}

// The class with Q_OBJECT is defined in this source, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestCreateProject)
#include "tst_shell_createproject.moc"
