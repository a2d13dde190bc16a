// The source button of the lower pane: one signal per click on either half,
// the user data, the picture paths and the halves' sizes.

#include "CabinetButton.h"
#include "SourceTypeDisplay.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace krelay;

// Builds real SourceTypeDisplay widgets, drives them with mouse clicks and setters, and checks the
// two halves reached through imageButton() and textButton(). Each test makes its own parentless
// button on the stack, so no state passes from one to the next. Qt Test runs sizes() once for each
// row that sizes_data() lays down.
class tst_krelay_sourcebutton : public QObject
{
    Q_OBJECT

private slots:
    void oneSignalPerHalf();
    void sizes_data();
    void sizes();
    void pathsNameAndData();
    void wideNameWidensButton();
};

void tst_krelay_sourcebutton::oneSignalPerHalf()
{
    SourceTypeDisplay button(QStringLiteral(":/a.png"), QStringLiteral(":/b.png"), QStringLiteral("DVI1"), {60, 40},
                             nullptr);
    button.show();
    // The spy records only what is emitted after it is built, so it has to precede the clicks.
    QSignalSpy clicked(&button, &SourceTypeDisplay::signal_sourceTypeClicked);
    QTest::mouseClick(button.imageButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(button.textButton(), Qt::LeftButton);
    // The spy is not cleared in between, so the count is cumulative: 2 means the second click
    // added exactly one.
    QCOMPARE(clicked.count(), 2);
}

void tst_krelay_sourcebutton::sizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("60x40") << QSize(60, 40);
    // Integer division gives each half 41 / 2 = 20, while the whole button must still be 41 high.
    QTest::newRow("odd height") << QSize(60, 41);
}

void tst_krelay_sourcebutton::sizes()
{
    QFETCH(QSize, size);
    SourceTypeDisplay button(QString(), QString(), QStringLiteral("VGA"), size, nullptr);
    QCOMPARE(button.size(), size);
    QCOMPARE(button.imageButton()->iconSize(), QSize(size.width(), size.height() / 2));
    QCOMPARE(button.textButton()->size(), QSize(size.width(), size.height() / 2));
}

void tst_krelay_sourcebutton::pathsNameAndData()
{
    SourceTypeDisplay button(QStringLiteral(":/n.png"), QStringLiteral(":/h.png"), QStringLiteral("VGA1"),
                             QSize(60, 40), nullptr);
    // Has to come before setUserData(): an unset value is an invalid QVariant, not 0.
    QVERIFY(!button.getUserData().isValid());
    button.setUserData(17);
    QCOMPARE(button.getUserData().toInt(), 17);
    button.setImagePath(QStringLiteral(":/n2.png"), QStringLiteral(":/h2.png"));
    QCOMPARE(button.getNormalImagePath(), QStringLiteral(":/n2.png"));
    QCOMPARE(button.getHoverImagePath(), QStringLiteral(":/h2.png"));
    // Shows that setImagePath() also reaches the style sheet, not just the values the getters
    // return.
    QVERIFY(button.imageButton()->styleSheet().contains(QStringLiteral("border-image:url(:/n2.png)")));
    QVERIFY(button.imageButton()->styleSheet().contains(QStringLiteral(":hover{border-image:url(:/h2.png)")));
    QCOMPARE(button.getSourceName(), QStringLiteral("VGA1"));
    button.setSourceName(QStringLiteral("DP1.21"));
    QCOMPARE(button.getSourceName(), QStringLiteral("DP1.21"));
}

// A name wider than the picture widens the button, whose caption the tool
// button centres: it shows whole, the picture keeps its size.
void tst_krelay_sourcebutton::wideNameWidensButton()
{
    SourceTypeDisplay button(QStringLiteral(":/n.png"), QStringLiteral(":/h.png"), QStringLiteral("DVI"), QSize(60, 40),
                             nullptr);
    QCOMPARE(button.size(), QSize(60, 40));
    button.setSourceName(QStringLiteral("DualDVI1DualDVI1"));
    // Measured with the button's own font, since the text width differs between machines.
    const int need = button.textButton()->fontMetrics().horizontalAdvance(QStringLiteral("DualDVI1DualDVI1"));
    QVERIFY2(button.width() > 60 && button.textButton()->width() >= need + 4, qPrintable(QString::number(need)));
    // The qualified call reads the caption QToolButton itself holds, so a shortened one would fail
    // here.
    QCOMPARE(button.textButton()->QToolButton::text(), QStringLiteral("DualDVI1DualDVI1"));
    QCOMPARE(button.imageButton()->size(), QSize(60, 20));
}

QTEST_MAIN(tst_krelay_sourcebutton)
#include "tst_krelay_sourcebutton.moc"
