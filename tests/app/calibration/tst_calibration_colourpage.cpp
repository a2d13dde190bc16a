// Random runs of edits on the Colour page, as a user makes them: values
// typed into the boxes (brightness, gamma, colour temperature, the custom
// red, green and blue with and without sync, CrispView's level), the sync
// box clicked, a box clicked into and left without typing, the gamut
// choices clicked. After every edit the rig's whole state differs from
// before exactly on the screen's cards, at the addresses of the value
// changed and with its bytes, and the box shows what was typed. 200 runs
// of one to six edits from a fixed seed (TESSMATE_PROPERTY_SEED sets
// another); a failure names the seed, the run and its edits.

#include "fixtures/ColourPageBench.h"

#include "CheckBoxEx.h"
#include "DoubleSpinBoxEx.h"
#include "MultiFunctionButton.h"
#include "SpinBoxEx.h"
#include "ToolButtonCombine.h"

#include <QDomDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QtTest>

using namespace colourbench;

namespace {

constexpr int Runs = 200;
constexpr int MaxEdits = 6;
constexpr quint32 DefaultSeed = 20250611;
// Regions an edit reaches outside the block of single values: the table goes with a gamma edit,
// the other two with a gamut click.
constexpr quint32 GammaTable = 0x05000000;
constexpr quint32 RestoreRecord = 0x12009000;
constexpr quint32 RestoreSwitch = 0x02000130;

// CrispView's level bytes: the level's byte and its strength (sign and size).
QByteArray crispBytes(int level)
{
    // Each level maps to its level byte and a signed strength; the keys match the thirteen levels
    // that edit() draws.
    static const QMap<int, QPair<int, int>> table{{-6, {58, 35}}, {-5, {68, 30}},  {-4, {80, 24}},  {-3, {92, 18}},
                                                  {-2, {110, 9}}, {-1, {118, 5}},  {0, {128, 0}},   {1, {136, -4}},
                                                  {2, {144, -8}}, {3, {152, -12}}, {4, {160, -16}}, {5, {168, -20}},
                                                  {6, {176, -24}}};
    const QPair<int, int> entry = table.value(level);
    // The strength is sign and magnitude, not two's complement: -4 becomes 0x80 | 4 = 0x84, while
    // 35 stays 0x23. Level 1 thus gives the bytes 05 88 84 and level -6 gives 05 3A 23.
    const int strength = entry.second < 0 ? 0x80 | -entry.second : entry.second;
    return QByteArray{1, char(0x05)} + char(entry.first) + char(strength);
}

// The delivered colour temperature table: the white of each whole hundred.
QMap<int, QByteArray> whites()
{
    QMap<int, QByteArray> out;
    QFile file(ProgramFolder::filePath(QStringLiteral("ColorTempData/ColorTRGBMapping.bin")));
    QDomDocument document;
    // An unreadable or malformed file gives an empty map, which the size check in initTestCase
    // turns into a failure.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return out;
    for (QDomElement row = document.documentElement().firstChildElement(); !row.isNull();
         row = row.nextSiblingElement()) {
        const auto value
            = [&row](const char* name) { return row.firstChildElement(QLatin1String(name)).text().toInt(); };
        const int red = value("RedBright");
        // Four bytes in the order red, green, blue, red: the first value is repeated at the end.
        out.insert(value("ColorTemp"),
                   QByteArray{1, char(red)} + char(value("GreenBright")) + char(value("BlueBright")) + char(red));
    }
    return out;
}

// One region an edit writes and the bytes it must hold after.
struct Write
{
    quint32 address = 0;
    QByteArray bytes;
};

} // namespace

// All runs work on one page and one rig with no reset between them, so what an edit meets depends
// on every edit before it, those of earlier runs included. Expectations are therefore taken from a
// snapshot made just before each edit, and from the two gamut members, which have to follow the
// clicks.
class TestCalibrationColourPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEditsChangeOnlyTheirCards();

private:
    // One random edit: what it did, in words; false (with why) when the rig
    // or the page is not what it should be.
    bool edit(QRandomGenerator& random, QString* did, QString* why);
    // The regions in writes must hold their bytes afterwards; those in allowed may change to
    // anything, and their bytes count only for their length.
    bool typeAndCheck(QAbstractSpinBox* box, const QString& text, const QString& shown, const QList<Write>& writes,
                      const QList<Write>& allowed, QString* why);
    bool checkRig(const RigStateDiff::Snapshot& before, const QList<Write>& writes, const QList<Write>& allowed,
                  QString* why);
    QAbstractSpinBox* anyBox(QRandomGenerator& random) const;

    // Members are destroyed in reverse order, so the bench goes before the folder and the
    // environment it was prepared with.
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    Bench m_bench;
    QMap<int, QByteArray> m_whites;
    // The gamut the cards were last given, and whether they convert by it.
    QString m_gamut;
    bool m_gamutOn = false;
};

void TestCalibrationColourPage::initTestCase()
{
    QVERIFY(Bench::prepare(m_env, m_config));
    m_whites = whites();
    // Checked before any edit: value() of a missing temperature would return an empty array, and a
    // temperature edit would then expect no bytes at all.
    QCOMPARE(m_whites.size(), 56);
    QVERIFY(m_bench.start());
    // The channel boxes and the level box must be there before an edit can draw them; the two
    // checks at the end make sure of it.
    Bench::click(m_bench.frame()->customColorTempButton());
    Bench::tick(m_bench.options()->crispViewBox());
    QVERIFY(m_bench.settle());
    QVERIFY(!m_bench.rgb()->isHidden());
    QVERIFY(m_bench.options()->levelSpinBox()->isVisible());
}

void TestCalibrationColourPage::cleanupTestCase()
{
    m_bench.stop();
    SystemConfigManager::deleteInstance();
}

QAbstractSpinBox* TestCalibrationColourPage::anyBox(QRandomGenerator& random) const
{
    // The index is drawn from the length of this list, so a box added here stays in range but
    // changes what a given seed produces.
    QAbstractSpinBox* const boxes[] = {m_bench.frame()->brightnessSpinBox(),
                                       m_bench.frame()->gammaSpinBox(),
                                       m_bench.frame()->colorTempSpinBox(),
                                       m_bench.rgb()->spinBox(CustomAdjustBrightness::Red),
                                       m_bench.rgb()->spinBox(CustomAdjustBrightness::Green),
                                       m_bench.rgb()->spinBox(CustomAdjustBrightness::Blue),
                                       m_bench.options()->levelSpinBox()};
    return boxes[random.bounded(int(std::size(boxes)))];
}

// Works in two passes: the diff finds changes outside the expected regions or missing inside them,
// then each written region is read back. Both add to why, and an empty why means success. With
// both lists empty, the rig must not have changed at all.
bool TestCalibrationColourPage::checkRig(const RigStateDiff::Snapshot& before, const QList<Write>& writes,
                                         const QList<Write>& allowed, QString* why)
{
    RigStateDiff::Expect expect;
    for (const Place& place : OnScreen) {
        for (const Write& write : writes) {
            // A value the cards hold already changes nothing.
            const RigStateDiff::Snapshot& was = before;
            const QByteArray held = was.stores.value(cardText(place)).ram.read(write.address, write.bytes.size());
            // Decided for each card by what it held itself. Typing brightness 100 over 90 makes
            // the change a must; typing 100 again makes it a may, since before and after are then
            // equal.
            if (held == write.bytes)
                expect.may(cardText(place), write.address, quint32(write.bytes.size()));
            else
                expect.must(cardText(place), write.address, quint32(write.bytes.size()));
        }
        for (const Write& write : allowed)
            expect.may(cardText(place), write.address, quint32(write.bytes.size()));
    }
    *why = RigStateDiff::check(before, m_bench.snapshot(), expect);
    // The expectations carry addresses and lengths but no values, so a wrong byte at the right
    // address would pass the diff; this reading catches it.
    for (const Place& place : OnScreen) {
        for (const Write& write : writes) {
            const QByteArray held = m_bench.held(place, write.address, write.bytes.size());
            if (held != write.bytes)
                *why += QStringLiteral("\n%1 holds %2 at 0x%3, not %4")
                            .arg(cardText(place), QString::fromLatin1(held.toHex()))
                            .arg(write.address, 8, 16, QLatin1Char('0'))
                            .arg(QString::fromLatin1(write.bytes.toHex()));
        }
    }
    return why->isEmpty();
}

bool TestCalibrationColourPage::typeAndCheck(QAbstractSpinBox* box, const QString& text, const QString& shown,
                                             const QList<Write>& writes, const QList<Write>& allowed, QString* why)
{
    const RigStateDiff::Snapshot before = m_bench.snapshot();
    Bench::type(box, text);
    // The page has to settle before checkRig takes its second snapshot, or writes still on their
    // way would count as missing.
    if (!m_bench.settle()) {
        *why = QStringLiteral("the page did not settle");
        return false;
    }
    if (!checkRig(before, writes, allowed, why))
        return false;
    // Compared with shown and not with text, because the page may round what was typed: 4567 as a
    // temperature has to come back as 4500.
    if (box->text() != shown) {
        *why = QStringLiteral("the box shows %1, not %2").arg(box->text(), shown);
        return false;
    }
    return true;
}

// Draws one of nine numbers; two of them lead to the channel edit, so it comes up twice as often
// as any other kind. Each case fills did before it touches the page, so that a failing edit is
// named too. The order of the draws is part of what a seed means: another draw put in between
// changes all later edits of that run.
bool TestCalibrationColourPage::edit(QRandomGenerator& random, QString* did, QString* why)
{
    ColorAdjustFrame* frame = m_bench.frame();
    CustomAdjustBrightness* rgb = m_bench.rgb();
    switch (random.bounded(9)) {
    case 0: {
        const int value = random.bounded(256);
        *did = QStringLiteral("brightness %1").arg(value);
        return typeAndCheck(frame->brightnessSpinBox(), QString::number(value), QString::number(value),
                            {{Block + 1, QByteArray(1, char(value))}}, {}, why);
    }
    case 1: {
        // Tenths from 10 to 40, that is 1.0 to 4.0. Whole numbers avoid rounding: 23 is typed as
        // "2.3" and must arrive as the byte 23.
        const int tenths = 10 + random.bounded(31);
        const QString text = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        *did = QStringLiteral("gamma %1").arg(text);
        // The table may change along with the value. Its 512 zero bytes only give the length and
        // are never compared.
        return typeAndCheck(frame->gammaSpinBox(), text, text, {{Block, QByteArray(1, char(tenths))}},
                            {{GammaTable, QByteArray(512, '\0')}}, why);
    }
    case 2: {
        const int kelvin = 4000 + random.bounded(5500);
        // Kelvin runs from 4000 to 9499 and is cut down to the hundred, so 4567 must show 4500 and
        // write the white stored under 4500.
        const int whole = kelvin / 100 * 100;
        *did = QStringLiteral("temperature %1").arg(kelvin);
        return typeAndCheck(frame->colorTempSpinBox(), QString::number(kelvin), QString::number(whole),
                            {{Block + 2, m_whites.value(whole)}}, {}, why);
    }
    case 3:
    case 4: {
        const int channel = random.bounded(3);
        const int value = random.bounded(256);
        // Read from the page and not tracked here, since the sync box edit may have switched it in
        // any earlier run.
        const bool sync = rgb->isSync();
        *did = QStringLiteral("%1 %2%3").arg(QStringLiteral("RGB").at(channel)).arg(value).arg(sync ? " (sync)" : "");
        // With sync one value fills the three bytes from Block + 2; without it only the channel's
        // own byte changes, so green (1) goes to Block + 3. The temperature's white starts at the
        // same address but is four bytes long, and its last byte must stay untouched here.
        const Write write = sync ? Write{Block + 2, QByteArray(3, char(value))}
                                 : Write{Block + 2 + quint32(channel), QByteArray(1, char(value))};
        if (!typeAndCheck(rgb->spinBox(CustomAdjustBrightness::Channel(channel)), QString::number(value),
                          QString::number(value), {write}, {}, why))
            return false;
        // typeAndCheck has looked only at the box typed into; with sync the other two must follow
        // it. Without sync the loop body never runs.
        for (int c = 0; c < 3 && sync; ++c) {
            if (rgb->spinBox(CustomAdjustBrightness::Channel(c))->value() != value) {
                *why = QStringLiteral("with sync channel %1 shows %2")
                           .arg(c)
                           .arg(rgb->spinBox(CustomAdjustBrightness::Channel(c))->value());
                return false;
            }
        }
        return true;
    }
    case 5: {
        *did = QStringLiteral("sync box");
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        Bench::tick(rgb->syncBox());
        if (!m_bench.settle()) {
            *why = QStringLiteral("the page did not settle");
            return false;
        }
        // Switching sync must send nothing by itself, even when the three channels differ.
        return checkRig(before, {}, {}, why);
    }
    case 6: {
        const int level = random.bounded(13) - 6;
        *did = QStringLiteral("level %1").arg(level);
        return typeAndCheck(m_bench.options()->levelSpinBox(), QString::number(level), QString::number(level),
                            {{Block + 0x19D, crispBytes(level)}}, {}, why);
    }
    case 7: {
        QAbstractSpinBox* box = anyBox(random);
        QAbstractSpinBox* next = anyBox(random);
        const QString shown = box->text();
        *did = QStringLiteral("into a box showing %1 and on, nothing typed").arg(shown);
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        // A Qt spin box reports its editing as finished when it loses the focus, typed into or
        // not. The empty lists below require that this alone writes nothing to the cards.
        Bench::clickInto(box);
        Bench::clickInto(next == box ? m_bench.frame()->brightnessSpinBox() : next);
        if (!m_bench.settle()) {
            *why = QStringLiteral("the page did not settle");
            return false;
        }
        if (!checkRig(before, {}, {}, why))
            return false;
        if (box->text() != shown) {
            *why = QStringLiteral("the box left shows %1, not %2").arg(box->text(), shown);
            return false;
        }
        return true;
    }
    default: {
        const QStringList names{QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("不启用")};
        const QString name = names.at(random.bounded(3));
        *did = QStringLiteral("gamut %1").arg(name);
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        Bench::click(m_bench.gamut()->gamutButton(name));
        if (!m_bench.settle()) {
            *why = QStringLiteral("the page did not settle");
            return false;
        }
        RigStateDiff::Expect expect;
        const bool disable = name == QStringLiteral("不启用");
        for (const Place& place : OnScreen) {
            const QString card = cardText(place);
            // The record must change only when a gamut other than the last one given is chosen.
            // Disabling does not clear m_gamut, so PAL, off, PAL needs no new record at the third
            // click.
            if (!disable && m_gamut != name)
                expect.must(card, RestoreRecord, 256);
            else
                expect.may(card, RestoreRecord, 256);
            // The switch must change when conversion goes on, goes off or moves to another gamut.
            // After PAL, off, PAL it is a must at each click, while a second PAL in a row makes it
            // a may.
            if ((!disable && !(m_gamutOn && m_gamut == name)) || (disable && m_gamutOn))
                expect.must(card, RestoreSwitch, 10);
            else
                expect.may(card, RestoreSwitch, 10);
        }
        *why = RigStateDiff::check(before, m_bench.snapshot(), expect);
        // Updated only after the expectations are built, as these compare the click with the state
        // before it. When disabling, the last gamut is kept for the next comparison.
        if (!disable)
            m_gamut = name;
        m_gamutOn = !disable;
        // Exactly the clicked choice may look pressed; the other two are checked as well, so one
        // left pressed is reported.
        for (const QString& other : names) {
            const bool pressed
                = m_bench.gamut()->gamutButton(other)->contentButton()->property("pressedContentBtn").toBool();
            if (pressed != (other == name))
                *why += QStringLiteral("\nthe row shows %1 %2").arg(other, pressed ? "chosen" : "not chosen");
        }
        return why->isEmpty();
    }
    }
}

void TestCalibrationColourPage::randomEditsChangeOnlyTheirCards()
{
    bool given = false;
    // An unset variable or one that is no whole number leaves given false, and the default seed is
    // used.
    const quint32 seed = qEnvironmentVariableIntValue("TESSMATE_PROPERTY_SEED", &given);
    const quint32 base = given ? seed : DefaultSeed;
    for (int run = 0; run < Runs; ++run) {
        // Each run has its own generator, so its draws do not depend on how many numbers earlier
        // runs used: with the default seed, run 5 starts from 20250616.
        QRandomGenerator random(base + quint32(run));
        const int edits = 1 + random.bounded(MaxEdits);
        QStringList done;
        for (int i = 0; i < edits; ++i) {
            QString did;
            QString why;
            const bool ok = edit(random, &did, &why);
            // Added before the check, so the last edit in the message is the one that failed.
            // QVERIFY2 returns from the function, and the first failure ends all remaining runs.
            done << did;
            QVERIFY2(ok, qPrintable(QStringLiteral("seed %1, run %2 (its seed %3), edits %4: %5")
                                        .arg(base)
                                        .arg(run)
                                        .arg(base + quint32(run))
                                        .arg(done.join(QStringLiteral(", ")), why)));
        }
    }
}

QTEST_MAIN(TestCalibrationColourPage)
#include "tst_calibration_colourpage.moc"
