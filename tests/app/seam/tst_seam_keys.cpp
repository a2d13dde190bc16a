// The seam shortcut keys: the key map built from the five texts, the keys
// the window takes from it, the capture of key presses in the key fields, the judgement against the
// other rows, the full check before anything is stored, and the dialog's
// Apply, OK, Cancel and restore of the defaults.

#include "KeyLineEditType.h"
#include "LineEdit.h"
#include "SeamKeyBindings.h"
#include "SeamShortCutKeyDialog.h"
#include "ShortcutKeyMap.h"
#include "ValidKeysData.h"

#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QDialog>
#include <QLabel>
#include <QtTest>

using KeyList = QList<int>;

namespace {

// One key press of a capture row, handed to keyClick as it stands. A modifier pressed alone
// carries its own flag as well: Ctrl alone is {Key_Control, ControlModifier}.
struct Press
{
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Both tips are compared whole with the text of the dialog's tip label, closing full stop
// included, so a new wording in the dialog has to be entered here too.
const QString Unsupported = QStringLiteral("提示：不支持此键作为快捷键.");
const QString Repeated = QStringLiteral("提示：此键重复设置.");

// The five default texts, read from a default-constructed SystemConfig. Their order matters: the
// index is both the row in the dialog and the action in the key map, and the tests replace single
// texts by that index.
QStringList defaults()
{
    const SystemConfig config;
    return {config.getModeSelect(), config.getSideSelected(), config.getSideRegulate(), config.getEraseSelectedSide(),
            config.getEraseAllSide()};
}

} // namespace

// Lets a list of presses pass through addColumn and QFETCH. The macro has to stand at global
// scope, so it comes after the unnamed namespace that holds Press.
Q_DECLARE_METATYPE(QList<Press>)

class TestSeamKeys : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs these slots by name: keyMap_data fills the table, then keyMap runs once for
    // each row of it. Both names have to change together.
    void keyMap_data();
    void keyMap();
    void bindings_data();
    void bindings();
    void capture_data();
    void capture();
    void fullCheck_data();
    void fullCheck();
    void dialogStoresOnlyAfterAPassingCheck();

private:
    // Gives the names by key code that the map is built with and that the bindings answer from.
    // The tests only read it, so all rows can share it.
    ValidKeysData m_keys;
};

void TestSeamKeys::keyMap_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    // With the key codes filled in this reads 0:0=50;1:0=16777235,1=16777237 and so on, then
    // 2:0=49+16777235 for the chord 1+Up. %2 and %3 stand twice because arg() replaces each
    // occurrence of a marker: Up and Down are directions and also the second keys of the step
    // chords.
    QTest::newRow("defaults") << defaults()
                              << QStringLiteral("0:0=%1;1:0=%2,1=%3,2=%4,3=%5;2:0=%6+%2,1=%6+%3;3:0=%7;4:0=%8")
                                     .arg(Qt::Key_2)
                                     .arg(Qt::Key_Up)
                                     .arg(Qt::Key_Down)
                                     .arg(Qt::Key_Left)
                                     .arg(Qt::Key_Right)
                                     .arg(Qt::Key_1)
                                     .arg(Qt::Key_F1)
                                     .arg(Qt::Key_F12);
    // A chord without commas is one entry whose codes keep the written order. The closing
    // semicolon in the expected text shows that action 0 has no second entry.
    QStringList chord = defaults();
    chord[0] = QStringLiteral("Ctrl+Shift+A");
    QTest::newRow("a chord in row 0") << chord
                                      << QStringLiteral("0:0=%1+%2+%3;")
                                             .arg(Qt::Key_Control)
                                             .arg(Qt::Key_Shift)
                                             .arg(Qt::Key_A);
    QStringList five = defaults();
    five[1] = QStringLiteral("Up,Down,Left,Right,W");
    QTest::newRow("five directions: action 0 only") << five << QStringLiteral("0:0=%1").arg(Qt::Key_2);
    // The unknown name leaves a hole and the names after it do not move up: entries 0, 1 and 3 are
    // there, 2 is not. The expected text starts at action 1, so it is found inside the map's text
    // and not as its prefix.
    QStringList gap = defaults();
    gap[1] = QStringLiteral("Up,Down,Nope,Right");
    QTest::newRow("an unknown third direction") << gap << QStringLiteral("1:0=%1,1=%2,3=%3;2:").arg(Qt::Key_Up)
                                                                                      .arg(Qt::Key_Down)
                                                                                      .arg(Qt::Key_Right);
    // A step chord has two names. The third one in "1+Down+Ctrl" ends the build at action 2, so 2,
    // 3 and 4 are missing although the texts of 3 and 4 are good, while 0 and 1 stay.
    QStringList threeNames = defaults();
    threeNames[2] = QStringLiteral("1+Up,1+Down+Ctrl");
    QTest::newRow("three names in the second chord: stops") << threeNames << QStringLiteral("!2");
}

// The map written "action:entry=codes+...,entry=...;": the expected text is
// compared as a prefix, or "!n" says that action n and later are missing.
static QString describe(const ShortcutKeyMap& map)
{
    QStringList actions;
    // The expected texts count on the map and its entries being walked in ascending key order.
    for (auto a = map.cbegin(); a != map.cend(); ++a) {
        QStringList entries;
        for (auto e = a.value().cbegin(); e != a.value().cend(); ++e) {
            QStringList codes;
            for (int code : e.value())
                codes << QString::number(code);
            entries << QStringLiteral("%1=%2").arg(e.key()).arg(codes.join(QLatin1Char('+')));
        }
        actions << QStringLiteral("%1:%2").arg(a.key()).arg(entries.join(QLatin1Char(',')));
    }
    return actions.join(QLatin1Char(';'));
}

void TestSeamKeys::keyMap()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    const ShortcutKeyMap map = ShortcutKeyRules::build(texts, m_keys.getAllValidKeys());
    // For "!2" the number is 2: actions 2, 3 and 4 must be missing. Action 1 must be there, which
    // shows that the build stopped at 2 and not earlier; the number after the mark therefore has
    // to be 1 or more.
    if (expected.startsWith(QLatin1Char('!'))) {
        const int from = expected.mid(1).toInt();
        for (int action = from; action <= KeyClearAllSeams; ++action)
            QVERIFY(!map.contains(action));
        QVERIFY(map.contains(from - 1));
        return;
    }
    const QString text = describe(map);
    // A text that starts at action 0 matches as a prefix, one that starts at a later action by
    // being contained. On a failure the whole map is printed.
    QVERIFY2(text.startsWith(expected) || text.contains(expected), qPrintable(text));
}

// The keys the window acts on, taken from a map built from the texts over
// the defaults taken before: a direction or step chord the new map does
// not give keeps the earlier key, the erase keys and the mode chord follow
// the map.
void TestSeamKeys::bindings_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<KeyList>("directions");
    QTest::addColumn<KeyList>("steps"); // up held, up second, down held, down second
    QTest::addColumn<int>("eraseSelected");
    QTest::addColumn<int>("eraseAll");
    QTest::addColumn<KeyList>("mode");
    const KeyList arrows{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    // Both default chords are held with the same key, so 1 stands at index 0 and again at index 2.
    const KeyList defaultSteps{Qt::Key_1, Qt::Key_Up, Qt::Key_1, Qt::Key_Down};
    QTest::newRow("defaults") << defaults() << arrows << defaultSteps << int(Qt::Key_F1) << int(Qt::Key_F12)
                              << KeyList{Qt::Key_2};
    // No key is shared with the defaults, so a value left over from the first set() would show in
    // any column.
    QTest::newRow("other keys") << QStringList{QStringLiteral("3"), QStringLiteral("W,S,A,D"),
                                               QStringLiteral("Q+W,Q+S"), QStringLiteral("F2"), QStringLiteral("F11")}
                                << KeyList{Qt::Key_W, Qt::Key_S, Qt::Key_A, Qt::Key_D}
                                << KeyList{Qt::Key_Q, Qt::Key_W, Qt::Key_Q, Qt::Key_S} << int(Qt::Key_F2)
                                << int(Qt::Key_F11) << KeyList{Qt::Key_3};
    // The hole at entry 2 keeps Left from the defaults set before, while W, S and D around it are
    // taken from the new map.
    QStringList gap = defaults();
    gap[1] = QStringLiteral("W,S,Nope,D");
    QTest::newRow("an unknown third direction keeps its key")
        << gap << KeyList{Qt::Key_W, Qt::Key_S, Qt::Key_Left, Qt::Key_D} << defaultSteps << int(Qt::Key_F1)
        << int(Qt::Key_F12) << KeyList{Qt::Key_2};
    // The build ends at action 2, so the new map holds actions 0 and 1 only. The mode key 4 is
    // taken, the steps stay at 1+Up and 1+Down, and both erase keys become 0, which means no key.
    QStringList stops = defaults();
    stops[0] = QStringLiteral("4");
    stops[2] = QStringLiteral("1+Up,1+Down+Ctrl");
    QTest::newRow("a broken step chord keeps the steps, drops the erase keys")
        << stops << arrows << defaultSteps << 0 << 0 << KeyList{Qt::Key_4};
}

void TestSeamKeys::bindings()
{
    QFETCH(QStringList, texts);
    QFETCH(KeyList, directions);
    QFETCH(KeyList, steps);
    QFETCH(int, eraseSelected);
    QFETCH(int, eraseAll);
    QFETCH(KeyList, mode);
    const QMap<int, QString> names = m_keys.getAllValidKeys();
    SeamKeyBindings keys;
    // The first set() gives the earlier keys, the second the ones under test. Without the first
    // there would be nothing for a direction or a step to fall back on.
    keys.set(ShortcutKeyRules::build(defaults(), names), names);
    keys.set(ShortcutKeyRules::build(texts, names), names);
    QCOMPARE(keys.directionKeys(), directions);
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE((KeyList{keys.increaseKey(0), keys.increaseKey(1), keys.decreaseKey(0), keys.decreaseKey(1)}), steps);
    QVERIFY(keys.startsStep(steps.at(0)));
    QVERIFY(keys.startsStep(steps.at(2)));
    // 0 is the value of an erase key that is not set, so it must neither start a step nor have a
    // name.
    QVERIFY(!keys.startsStep(0));
    // Only the held key of a chord starts a step. Its second key does not, unless the two are the
    // same key.
    QVERIFY(!keys.startsStep(steps.at(1)) || steps.at(1) == steps.at(0));
    QCOMPARE(keys.eraseSelectedKey(), eraseSelected);
    QCOMPARE(keys.eraseAllKey(), eraseAll);
    QCOMPARE(keys.modeChord(), mode);
    QVERIFY(keys.hasName(Qt::Key_F1));
    QCOMPARE(keys.nameOf(Qt::Key_F1), QStringLiteral("F1"));
    QVERIFY(!keys.hasName(0));
}

void TestSeamKeys::capture_data()
{
    QTest::addColumn<int>("row");
    // The text put into the tested field before the presses. The other four fields keep the
    // defaults, and the rows named after another row's key rely on that.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tip");
    const auto none = Qt::NoModifier;
    // A modifier is no mode key by itself: the field keeps its text and the tip says why.
    QTest::newRow("row 0: Ctrl alone") << 0 << QStringLiteral("2") << QList<Press>{{Qt::Key_Control, Qt::ControlModifier}}
                                       << QStringLiteral("2") << Unsupported;
    QTest::newRow("row 0: Ctrl+Shift+A") << 0 << QString()
                                         << QList<Press>{{Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier}}
                                         << QStringLiteral("Ctrl+Shift+A") << QString();
    // The order of the names depends on how many modifiers are held: two give Ctrl+Shift+A, three
    // give Shift+Ctrl+Alt+A.
    QTest::newRow("row 0: Ctrl+Shift+Alt+A")
        << 0 << QString() << QList<Press>{{Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier}}
        << QStringLiteral("Shift+Ctrl+Alt+A") << QString();
    QTest::newRow("row 0: Shift+Alt+A") << 0 << QStringLiteral("2")
                                        << QList<Press>{{Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier}}
                                        << QStringLiteral("2") << Unsupported;
    QTest::newRow("row 0: Shift+E is the window's") << 0 << QStringLiteral("2")
                                                    << QList<Press>{{Qt::Key_E, Qt::ShiftModifier}}
                                                    << QStringLiteral("2") << Unsupported;
    QTest::newRow("row 0: Ctrl+E") << 0 << QString() << QList<Press>{{Qt::Key_E, Qt::ControlModifier}}
                                   << QStringLiteral("Ctrl+E") << QString();
    // Row 2 holds "1+Up,1+Down" by default. A press is judged against the held key inside that
    // text, not against the text as a whole.
    QTest::newRow("row 0: the held key of row 2") << 0 << QStringLiteral("2") << QList<Press>{{Qt::Key_1, none}}
                                                  << QStringLiteral("2") << Repeated;
    // A comma follows each direction but the fourth, so the field's own text shows whether it is
    // full: "W," after one press, "W,S,A,D" after four.
    QTest::newRow("row 1: four directions") << 1 << QString()
                                            << QList<Press>{{Qt::Key_W, none}, {Qt::Key_S, none}, {Qt::Key_A, none},
                                                            {Qt::Key_D, none}}
                                            << QStringLiteral("W,S,A,D") << QString();
    // With four directions in the field the next key does not add to them. It clears the field and
    // becomes the first of a new set.
    QTest::newRow("row 1: a fifth key restarts") << 1 << QStringLiteral("Up,Down,Left,Right")
                                                 << QList<Press>{{Qt::Key_W, none}} << QStringLiteral("W,")
                                                 << QString();
    // The second W is refused against the field's own text. What the first press wrote stays, and
    // only the tip changes.
    QTest::newRow("row 1: the same key twice") << 1 << QString()
                                               << QList<Press>{{Qt::Key_W, none}, {Qt::Key_W, none}}
                                               << QStringLiteral("W,") << Repeated;
    QTest::newRow("row 1: the held key of row 2") << 1 << QString() << QList<Press>{{Qt::Key_1, none}}
                                                  << QString() << Repeated;
    QTest::newRow("row 1: the erase key of row 3") << 1 << QString() << QList<Press>{{Qt::Key_F1, none}}
                                                   << QString() << Repeated;
    // One press sets the held key of both chords at once; the second keys Up and Down are fixed,
    // and Up is refused as a held key below.
    QTest::newRow("row 2: the key 3") << 2 << QStringLiteral("1+Up,1+Down") << QList<Press>{{Qt::Key_3, none}}
                                      << QStringLiteral("3+Up,3+Down") << QString();
    QTest::newRow("row 2: Ctrl") << 2 << QStringLiteral("1+Up,1+Down")
                                 << QList<Press>{{Qt::Key_Control, Qt::ControlModifier}}
                                 << QStringLiteral("Ctrl+Up,Ctrl+Down") << QString();
    QTest::newRow("row 2: Up refused") << 2 << QStringLiteral("1+Up,1+Down") << QList<Press>{{Qt::Key_Up, none}}
                                       << QStringLiteral("1+Up,1+Down") << Unsupported;
    QTest::newRow("row 2: F12 is the erase-all key") << 2 << QStringLiteral("1+Up,1+Down")
                                                     << QList<Press>{{Qt::Key_F12, none}}
                                                     << QStringLiteral("1+Up,1+Down") << Repeated;
    QTest::newRow("row 3: F5") << 3 << QStringLiteral("F1") << QList<Press>{{Qt::Key_F5, none}}
                               << QStringLiteral("F5") << QString();
    QTest::newRow("row 3: a letter") << 3 << QStringLiteral("F1") << QList<Press>{{Qt::Key_A, none}}
                                     << QStringLiteral("F1") << Unsupported;
    QTest::newRow("row 4: row 3's key") << 4 << QStringLiteral("F12") << QList<Press>{{Qt::Key_F1, none}}
                                        << QStringLiteral("F12") << Repeated;
    QTest::newRow("row 3: main Return") << 3 << QStringLiteral("F1") << QList<Press>{{Qt::Key_Return, none}}
                                        << QStringLiteral("F1") << Unsupported;
    // Backspace is not judged as a shortcut but edits the text: "F1" loses its last character and
    // no tip appears. Half a name can thus stand in a field until the full check.
    QTest::newRow("row 3: Backspace edits") << 3 << QStringLiteral("F1") << QList<Press>{{Qt::Key_Backspace, none}}
                                            << QStringLiteral("F") << QString();
}

void TestSeamKeys::capture()
{
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QList<Press>, presses);
    QFETCH(QString, shown);
    QFETCH(QString, tip);
    // A new dialog for each row, filled by initShortcutKeys(), so neither texts nor tips carry
    // over from the row before.
    SeamShortCutKeyDialog dialog;
    dialog.initShortcutKeys();
    LineEdit* field = dialog.keyField(row);
    field->setText(before);
    // The Backspace row needs the cursor behind the last character.
    field->setCursorPosition(before.size());
    for (const Press& p : presses)
        QTest::keyClick(field, Qt::Key(p.key), p.modifiers);
    // Text and tip are those after the last press; what the presses before it showed is not
    // compared.
    QCOMPARE(field->text(), shown);
    QCOMPARE(dialog.tipsLabelWidget()->text(), tip);
}

void TestSeamKeys::fullCheck_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // The row expected to turn red, or -1 when none does.
    QTest::addColumn<int>("redRow");
    QTest::newRow("defaults pass") << defaults() << QString() << -1;
    QStringList shortRow = defaults();
    // Two directions and a trailing comma, as a capture broken off halfway leaves them.
    shortRow[1] = QStringLiteral("Up,Down,");
    QTest::newRow("row 1 left half") << shortRow << QStringLiteral("边缝选择快捷键设置无效！") << 1;
    // When two rows share a key, the upper one is named and marked: row 0 against row 2 here, 1
    // against 2, 2 against 3 and 3 against 4 in the rows below.
    QStringList heldMode = defaults();
    heldMode[0] = QStringLiteral("1");
    QTest::newRow("row 0 is row 2's held key") << heldMode << QStringLiteral("模式选择快捷键设置重复！") << 0;
    QStringList heldSelect = defaults();
    heldSelect[1] = QStringLiteral("1,Down,Left,Right");
    QTest::newRow("row 1 holds row 2's held key") << heldSelect << QStringLiteral("边缝选择快捷键设置重复！") << 1;
    QStringList heldErase = defaults();
    heldErase[2] = QStringLiteral("F1+Up,F1+Down");
    QTest::newRow("row 2's held key is row 3's key") << heldErase << QStringLiteral("边缝调节快捷键设置重复！") << 2;
    // An empty field gives a message of its own, but no row is expected in red.
    QStringList empty = defaults();
    empty[4].clear();
    QTest::newRow("row 4 empty") << empty << QStringLiteral("清除所有边缝效果快捷键不可为空！") << -1;
    QStringList same = defaults();
    same[4] = QStringLiteral("F1");
    QTest::newRow("rows 3 and 4 alike") << same << QStringLiteral("清除选中边缝效果快捷键设置重复！") << 3;
}

void TestSeamKeys::fullCheck()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(int, redRow);
    SeamShortCutKeyDialog dialog;
    dialog.initShortcutKeys();
    for (int row = 0; row < 5; ++row)
        dialog.keyField(row)->setText(texts.at(row));
    QString shown;
    // Answers the message box in place of a user, who would otherwise have to close it, and keeps
    // the text it showed. With a passing check no box comes up and the text stays empty, as the
    // expected message is.
    ModalSeam::setDialogAnswerer([&](QDialog* box) {
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown = label->text();
        return 1;
    });
    QCOMPARE(dialog.checkAllShortcutKeys(), message.isEmpty());
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(shown, message);
    // The rows above the red one must look passed. Those below it are not compared: with redRow 2,
    // rows 0 and 1 are Passed, 2 is Error, and 3 and 4 may look either way.
    for (int row = 0; row < 5; ++row) {
        const LineEdit::Look look = dialog.keyField(row)->look();
        if (row == redRow)
            QCOMPARE(look, LineEdit::Look::Error);
        else if (redRow >= 0 && row < redRow)
            QCOMPARE(look, LineEdit::Look::Passed);
        else if (message.isEmpty())
            QCOMPARE(look, LineEdit::Look::Passed);
    }
}

void TestSeamKeys::dialogStoresOnlyAfterAPassingCheck()
{
    // Drops the shared configuration, so that nothing loaded earlier in the process reaches this
    // dialog.
    SystemConfigManager::deleteInstance();
    // Without a loaded configuration the dialog works on the defaults and stores nothing.
    SeamShortCutKeyDialog dialog;
    dialog.initShortcutKeys();
    QCOMPARE(dialog.getShortcutKeyMap().value(KeyClearSelectedSeam).value(0), KeyList{Qt::Key_F1});
    QTest::keyClick(dialog.keyField(KeyClearSelectedSeam), Qt::Key_F5);
    // Nothing changes until Apply.
    QCOMPARE(dialog.getShortcutKeyMap().value(KeyClearSelectedSeam).value(0), KeyList{Qt::Key_F1});
    dialog.slot_apply();
    QCOMPARE(dialog.getShortcutKeyMap().value(KeyClearSelectedSeam).value(0), KeyList{Qt::Key_F5});
    // Restore the defaults, then Cancel: the map stays.
    dialog.slot_restoreDefaultBtnClicked();
    // The restore only fills the fields, already marked as passed. The map still holds F5, which
    // the Cancel below must not change.
    QCOMPARE(dialog.keyField(KeyClearSelectedSeam)->text(), QStringLiteral("F1"));
    QCOMPARE(dialog.keyField(KeyClearSelectedSeam)->look(), LineEdit::Look::Passed);
    dialog.slot_cancel();
    QCOMPARE(dialog.getShortcutKeyMap().value(KeyClearSelectedSeam).value(0), KeyList{Qt::Key_F5});
    // A failing check stores nothing and leaves the map.
    dialog.keyField(KeyClearAllSeams)->setText(QStringLiteral("F5"));
    // Rows 3 and 4 are both F5, so OK runs into the repeated-key message and this answers it.
    ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    dialog.keyField(KeyClearSelectedSeam)->setText(QStringLiteral("F5"));
    dialog.slot_ok();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The erase-all key is still the F12 of the start, although its field has said F5 since before
    // the check.
    QCOMPARE(dialog.getShortcutKeyMap().value(KeyClearAllSeams).value(0), KeyList{Qt::Key_F12});
    // Escape does not close the dialog.
    dialog.show();
    // A plain QDialog is rejected by Escape and hides; this one has to stay open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

// The dialog and its fields are widgets, so the test needs the full application object that
// QTEST_MAIN creates. The moc file is included because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestSeamKeys)
#include "tst_seam_keys.moc"
