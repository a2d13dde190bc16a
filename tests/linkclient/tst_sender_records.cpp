/*
 * Checks that a SenderDataInfo record starts with the expected defaults and that copying and
 * assigning it carry its fields over. The tests share two helpers: one loads a record with
 * non-default values, the other flattens a record to a list of "name=value" strings, so whole
 * records are compared as string lists. A field that a copy drops keeps its default and shows up
 * as a differing entry. A field added to the record must go into both helpers and into the
 * expected defaults, or these tests do not cover it.
 */
#include "SenderDataInfo.h"

#include <QtTest>

namespace {

// A set in which every field differs from its default.
void fill(SenderDataInfo& s)
{
    s.activeWidth = 1920;
    s.activeHeight = 1080;
    s.refreshRate = 59.94;
    s.layout4K = 3;
    s.totalWidth4K = 3840;
    s.totalHeight4K = 2160;
    s.sourceRects = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    s.edidSourceType = 0x10;
    s.multipleSourceLayout = true;
    s.eachSourceCanSet = true;
    s.hdEnableSupported = true;
    s.zoom = true;
    s.scalingMode = 2;
    // Neighbouring numbers differ on purpose: the cut runs 1 to 4, the window 5 to 8 and the
    // spares 9 to 11, so a copy that swaps two of them changes the text.
    s.inputCutX = 1;
    s.inputCutY = 2;
    s.inputCutWidth = 3;
    s.inputCutHeight = 4;
    s.windowX = 5;
    s.windowY = 6;
    s.windowWidth = 7;
    s.windowHeight = 8;
    s.audioControlMode = 1;
    s.dviSelectMode = 0x5A;
    s.hdEnableMode = 5;
    s.dviMode = 0x40;
    s.spare0 = 9;
    s.spare1 = 10;
    s.spare2 = 11;
    s.adjustColorParam = true;
    s.hue = 0x1234;
    s.saturation = 16;
    s.contrast = -123;
    s.mcuVersion = QStringLiteral("1.2.a.10");
    s.baseInfoByte4C = 0x4C;
    s.dviOffsetX = -2;
    s.dviOffsetY = 300;
    s.mosaicMode = 0xA8;
    s.sourceSizes = {{1, QSize(1920, 1080)}, {2, QSize(1280, 720)}};
    s.readVideoOffset = true;
}

// Every field as text, so that one comparison names the field that differs.
QStringList fields(const SenderDataInfo& s)
{
    QStringList out;
    // Both arguments go into one arg() call, which substitutes them in a single pass, so a percent
    // sign inside a value is not taken for a placeholder.
    auto add = [&out](const char* name, const QVariant& value) {
        out << QStringLiteral("%1=%2").arg(QLatin1String(name), value.toString());
    };
    // Lists become one entry each: the two rectangles from fill() read "0,0,1920,1080
    // 1920,0,1920,1080", and an empty list leaves nothing after the equals sign.
    QStringList rects;
    for (const QRect& r : s.sourceRects)
        rects << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    QStringList sizes;
    for (auto it = s.sourceSizes.cbegin(); it != s.sourceSizes.cend(); ++it)
        sizes << QStringLiteral("%1:%2x%3").arg(it.key()).arg(it.value().width()).arg(it.value().height());
    add("activeWidth", s.activeWidth);
    add("activeHeight", s.activeHeight);
    add("refreshRate", s.refreshRate);
    add("layout4K", s.layout4K);
    add("totalWidth4K", s.totalWidth4K);
    add("totalHeight4K", s.totalHeight4K);
    add("sourceRects", rects.join(QLatin1Char(' ')));
    add("edidSourceType", s.edidSourceType);
    add("multipleSourceLayout", s.multipleSourceLayout);
    add("eachSourceCanSet", s.eachSourceCanSet);
    add("hdEnableSupported", s.hdEnableSupported);
    add("zoom", s.zoom);
    add("scalingMode", s.scalingMode);
    add("inputCut", QStringLiteral("%1,%2,%3,%4").arg(s.inputCutX).arg(s.inputCutY).arg(s.inputCutWidth).arg(s.inputCutHeight));
    add("window", QStringLiteral("%1,%2,%3,%4").arg(s.windowX).arg(s.windowY).arg(s.windowWidth).arg(s.windowHeight));
    add("audioControlMode", s.audioControlMode);
    add("dviSelectMode", s.dviSelectMode);
    add("hdEnableMode", s.hdEnableMode);
    add("dviMode", s.dviMode);
    add("spares", QStringLiteral("%1,%2,%3").arg(s.spare0).arg(s.spare1).arg(s.spare2));
    add("adjustColorParam", s.adjustColorParam);
    add("hue", s.hue);
    add("saturation", s.saturation);
    add("contrast", s.contrast);
    add("mcuVersion", s.mcuVersion);
    add("baseInfoByte4C", s.baseInfoByte4C);
    add("dviOffsetX", s.dviOffsetX);
    add("dviOffsetY", s.dviOffsetY);
    add("mosaicMode", s.mosaicMode);
    add("sourceSizes", sizes.join(QLatin1Char(' ')));
    add("readVideoOffset", s.readVideoOffset);
    return out;
}

} // namespace

class TestSenderRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyTakesEveryField();
    void assignmentTakesEveryFieldAndMergesTheMap();
    void selfAssignmentKeepsTheSet();
};

void TestSenderRecords::defaults()
{
    const SenderDataInfo s;
    // The entries must stand in the order in which fields() adds them, since the lists are
    // compared index by index.
    const QStringList expected = {
        "activeWidth=0", "activeHeight=0", "refreshRate=0", "layout4K=0", "totalWidth4K=0", "totalHeight4K=0",
        "sourceRects=", "edidSourceType=0", "multipleSourceLayout=false", "eachSourceCanSet=false",
        "hdEnableSupported=false", "zoom=false", "scalingMode=0", "inputCut=0,0,0,0", "window=0,0,0,0",
        // The four selection bytes start as "not known".
        "audioControlMode=255", "dviSelectMode=255", "hdEnableMode=255", "dviMode=255",
        "spares=0,0,0", "adjustColorParam=false", "hue=0", "saturation=0", "contrast=0", "mcuVersion=",
        "baseInfoByte4C=0", "dviOffsetX=0", "dviOffsetY=0", "mosaicMode=0", "sourceSizes=",
        "readVideoOffset=false"};
    QCOMPARE(fields(s), expected);
    QVERIFY(!s.parent());
}

void TestSenderRecords::copyTakesEveryField()
{
    QObject owner;
    // Declared after the owner so that it is destroyed first and leaves the owner's child list;
    // the other way round, the owner would delete an object on the stack.
    SenderDataInfo original;
    original.setParent(&owner);
    fill(original);
    const SenderDataInfo copy(original);
    QCOMPARE(fields(copy), fields(original));
    // The parent is not part of the copied data: the copy belongs to its own scope, not to the
    // original's owner.
    QVERIFY(!copy.parent());
}

void TestSenderRecords::assignmentTakesEveryFieldAndMergesTheMap()
{
    SenderDataInfo source;
    fill(source);
    // Reduced to one key so that the target holds a key the source lacks.
    source.sourceSizes = {{1, QSize(640, 480)}};

    SenderDataInfo target;
    target.sourceSizes = {{1, QSize(100, 100)}, {2, QSize(200, 200)}};
    target = source;

    // Key 1 takes the new size, key 2 (which the source lacks) stays.
    SenderDataInfo expected;
    fill(expected);
    expected.sourceSizes = {{1, QSize(640, 480)}, {2, QSize(200, 200)}};
    QCOMPARE(fields(target), fields(expected));

    // The list and the text are replaced, not merged.
    SenderDataInfo shorter;
    // Everything but this rectangle is at its default, so the assignment must shrink the list from
    // two entries to one and clear the version text.
    shorter.sourceRects = {QRect(1, 1, 2, 2)};
    target = shorter;
    QCOMPARE(target.sourceRects, QList<QRect>{QRect(1, 1, 2, 2)});
    QCOMPARE(target.mcuVersion, QString());
    // The source's map is empty here, and merging an empty map removes nothing: keys 1 and 2 both
    // remain.
    QCOMPARE(target.sourceSizes.size(), 2);
}

void TestSenderRecords::selfAssignmentKeepsTheSet()
{
    SenderDataInfo s;
    fill(s);
    // Taken as text beforehand, so it cannot change along with the record. An assignment that
    // cleared the list before reading it from the same object would differ here.
    const QStringList before = fields(s);
    // The reference makes this a real self-assignment without the literal form that some compilers
    // warn about.
    SenderDataInfo& alias = s;
    s = alias;
    QCOMPARE(fields(s), before);
}

QTEST_GUILESS_MAIN(TestSenderRecords)
#include "tst_sender_records.moc"
