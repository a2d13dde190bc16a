// The rig's byte spaces as the state file and the whole-state checks see
// them: the saved text of each page, its reading back, the runs and
// differences, on the edges of pages and of the blocks they are scanned in.

#include "RigSpace.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

using Runs = QVector<QPair<quint32, QByteArray>>;

// The runs of bytes for which `keep` holds, found byte by byte through read().
template<typename Keep>
Runs runsByBytes(const RigSpace& space, quint32 from, int length, Keep keep)
{
    // The whole window is read at once, and keep gets the offset within it, not the address, so a
    // caller can compare against another array read from the same start.
    const QByteArray bytes = space.read(from, length);
    Runs out;
    // Tells whether the previous byte was kept. Bytes 00 01 02 00 03 read from 0x1000, keeping
    // those that are not zero, give two runs: 0102 at 0x1001 and 03 at 0x1004.
    bool open = false;
    for (int i = 0; i < bytes.size(); ++i) {
        if (!keep(i, bytes.at(i))) {
            open = false;
            continue;
        }
        if (!open)
            out.append(qMakePair(from + quint32(i), QByteArray()));
        open = true;
        out.last().second.append(bytes.at(i));
    }
    return out;
}

// Runs are compared as text so that a failed comparison prints addresses and bytes in hex. No runs
// give an empty string.
QString describe(const Runs& runs)
{
    QStringList parts;
    for (const auto& run : runs)
        parts << QStringLiteral("%1:%2").arg(run.first, 0, 16).arg(QString::fromLatin1(run.second.toHex()));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestRigSpace : public QObject
{
    Q_OBJECT
private slots:
    void savedText_data();
    void savedText();
    void runsAndDifferences();
    void pageTexts_data();
    void pageTexts();
};

void TestRigSpace::savedText_data()
{
    QTest::addColumn<QStringList>("writes"); // "<address hex>=<bytes hex>"
    QTest::addColumn<QStringList>("pages"); // "<page hex>=<saved text>"

    QTest::newRow("nothing") << QStringList() << QStringList();
    // A page holding nothing but zeros is not saved, the same as a page never written.
    QTest::newRow("only zeros") << QStringList{QStringLiteral("1000=0000")} << QStringList();
    QTest::newRow("first byte") << QStringList{QStringLiteral("2000=7f")} << QStringList{QStringLiteral("00002000=7f")};
    // The bytes from 0x01 to 0x3e lie between the two writes, 0x3e of them at two digits each; the
    // zeros after 0x3f are left out of the text.
    QTest::newRow("zeros kept inside, trimmed at the end")
        << QStringList{QStringLiteral("0=01"), QStringLiteral("3f=02")}
        << QStringList{QStringLiteral("00000000=01") + QString(0x3e * 2, QLatin1Char('0')) + QStringLiteral("02")};
    QTest::newRow("last byte of a block")
        << QStringList{QStringLiteral("7f=aa")}
        << QStringList{QStringLiteral("00000000=") + QString(0x7f * 2, QLatin1Char('0')) + QStringLiteral("aa")};
    QTest::newRow("first byte of a block")
        << QStringList{QStringLiteral("80=bb")}
        << QStringList{QStringLiteral("00000000=") + QString(0x80 * 2, QLatin1Char('0')) + QStringLiteral("bb")};
    QTest::newRow("last byte of the page")
        << QStringList{QStringLiteral("fff=cc")}
        << QStringList{QStringLiteral("00000000=") + QString(0xfff * 2, QLatin1Char('0')) + QStringLiteral("cc")};
    // The two bytes straddle 0x2000, so one write gives two saved pages, each with its own text.
    QTest::newRow("across two pages") << QStringList{QStringLiteral("1fff=0102")}
                                      << QStringList{QStringLiteral("00001000=") + QString(0xfff * 2, QLatin1Char('0'))
                                                         + QStringLiteral("01"),
                                                     QStringLiteral("00002000=02")};
    QTest::newRow("a page written, then cleared")
        << QStringList{QStringLiteral("ffff0010=0102"), QStringLiteral("ffff0010=0000")} << QStringList();
}

void TestRigSpace::savedText()
{
    QFETCH(QStringList, writes);
    QFETCH(QStringList, pages);

    RigSpace space;
    // Each write is split at its equals sign into a hex address and hex bytes, and they are
    // applied in order, which the row that clears its page relies on.
    for (const QString& write : writes)
        space.write(write.section(QLatin1Char('='), 0, 0).toUInt(nullptr, 16),
                    QByteArray::fromHex(write.section(QLatin1Char('='), 1).toLatin1()));
    // A QJsonObject is walked in key order, and the page keys are zero-padded to eight digits, so
    // the pages come out by address and can be compared as a list.
    const QJsonObject saved = space.toJson();
    QStringList got;
    for (auto it = saved.begin(); it != saved.end(); ++it)
        got << it.key() + QLatin1Char('=') + it.value().toString();
    QCOMPARE(got, pages);

    // Reading the saved text back has to give an equal space, although trailing zeros and blank
    // pages were dropped from it.
    RigSpace back;
    QString error;
    QVERIFY2(RigSpace::fromJson(saved, &back, &error), qPrintable(error));
    QVERIFY(back == space);
    QCOMPARE(back.isBlank(), pages.isEmpty());
    for (const QString& write : writes) {
        // The window starts one byte before the write to catch a shifted page. For a write at 0
        // the unsigned subtraction wraps to 0xFFFFFFFF, and both spaces are read from there.
        const quint32 at = write.section(QLatin1Char('='), 0, 0).toUInt(nullptr, 16);
        QCOMPARE(back.read(at - 1, 4).toHex(), space.read(at - 1, 4).toHex());
    }
}

// Random runs over a few neighbouring pages, their edges and block edges
// among them, against the same runs found byte by byte.
void TestRigSpace::runsAndDifferences()
{
    // The fixed seed makes a failing round come out the same on the next run.
    QRandomGenerator random(20261231);
    const quint32 base = 0x0A000000;
    const int length = 3 * int(RigSpace::PageSize);
    for (int round = 0; round < 40; ++round) {
        RigSpace before;
        RigSpace after;
        for (RigSpace* space : {&before, &after}) {
            for (int n = random.bounded(1, 12); n > 0; --n) {
                const int edges[] = {0, 63, 64, 4095, 4096, 8191};
                // About half the writes start at an edge or up to two bytes before it, so that
                // many of them cross it; the others start anywhere in the three pages.
                int at = random.bounded(2) ? edges[random.bounded(6)] - random.bounded(3) : random.bounded(length);
                // Edge 0 less 2 would give -2, which is brought back to 0.
                at = qBound(0, at, length - 1);
                QByteArray bytes(random.bounded(1, 80), '\0');
                // About a quarter of the bytes are zero, which breaks runs in the middle and lets
                // later writes clear earlier bytes.
                for (char& c : bytes)
                    c = char(random.bounded(4) ? random.bounded(1, 256) : 0);
                // Bytes past the window are cut off: at offset 12287 one byte is left. runs() is
                // given no window, so anything beyond it would be found there but not by the
                // byte-wise search.
                space->write(base + quint32(at), bytes.left(length - at));
            }
        }
        // Every fourth round compares equal spaces, so the empty difference is tested as well.
        if (round % 4 == 0)
            after = before;
        const Runs wantRuns = runsByBytes(after, base, length, [](int, char c) { return c != 0; });
        QCOMPARE(describe(after.runs()), describe(wantRuns));
        const QByteArray old = before.read(base, length);
        // A byte that became zero is a difference too, and the run holds the new bytes, not the
        // old ones.
        const Runs wantDifferences = runsByBytes(after, base, length, [&old](int i, char c) { return c != old.at(i); });
        QCOMPARE(describe(after.differences(before)), describe(wantDifferences));
        QCOMPARE(after == before, wantDifferences.isEmpty());
        QCOMPARE(after.isBlank(), wantRuns.isEmpty());
    }
}

void TestRigSpace::pageTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bytes"); // hex; "refused" where the page is refused

    QTest::newRow("plain") << QStringLiteral("00ffAb") << QStringLiteral("00ffab");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaced") << QStringLiteral(" 01 02\n\t03\r\n") << QStringLiteral("010203");
    QTest::newRow("a no-break space") << QStringLiteral("0a\u00a0bc") << QStringLiteral("0abc");
    QTest::newRow("odd") << QStringLiteral("012") << QStringLiteral("refused");
    // Blanks are dropped before the digits are paired, so a pair may be split by one.
    QTest::newRow("split digit pair") << QStringLiteral("0 1") << QStringLiteral("01");
    QTest::newRow("not hex") << QStringLiteral("0g") << QStringLiteral("refused");
    // These count as digits in Unicode, but only the ASCII ones are accepted.
    QTest::newRow("full-width digits") << QStringLiteral("\uff10\uff11") << QStringLiteral("refused");
    QTest::newRow("a Latin-1 letter") << QStringLiteral("0\u00e1") << QStringLiteral("refused");
    // Two digits more than a full page holds, which is one byte too many; the even count keeps
    // this apart from the odd row.
    QTest::newRow("longer than a page") << QString(2 * int(RigSpace::PageSize) + 2, QLatin1Char('1'))
                                        << QStringLiteral("refused");
}

void TestRigSpace::pageTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, bytes);

    RigSpace space;
    QString error;
    const bool read = RigSpace::fromJson(QJsonObject{{QStringLiteral("00001000"), text}}, &space, &error);
    if (bytes == QLatin1String("refused")) {
        QVERIFY(!read);
        // The message has to quote the key of the refused page.
        QCOMPARE(error, QStringLiteral("bad page \"00001000\""));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    const QByteArray want = QByteArray::fromHex(bytes.toLatin1());
    // One byte more than the text holds is read and must be zero, so nothing was stored past its
    // end. For the empty text this is the only byte checked.
    QCOMPARE(space.read(0x1000, want.size() + 1).toHex(), (want + '\0').toHex());
}

QTEST_GUILESS_MAIN(TestRigSpace)
#include "tst_rig_space.moc"
