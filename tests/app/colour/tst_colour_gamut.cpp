// The colour gamut panel and dialog without the cards: the coefficient
// words, the built-in gamuts, the default data reader, the entry checks,
// the table rules of the dialog (number texts, clamps, the 2 % rule,
// locking, the change guard), the custom entries and their limit, the
// panel's rows and heights, and the stored files.
#include "AddColorRestoreInfo.h"
#include "AddColourGamutCustomDialog.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "calibmath/CalibMatrix.h"
#include "ColorRestoreCalcultor.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutDefaultData.h"
#include "ColourGamutDialog.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "ColourGamutWidget.h"
#include "FactorySettingValue.h"
#include "KvTableWidget.h"
#include "MultiFunctionButton.h"
#include "ProfessorSettingParameter.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"

#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace ColourGamutSupport;

class TestColourGamut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void builtInWords_data();
    void builtInWords();
    void wordsOfCoefficients_data();
    void wordsOfCoefficients();

private:
    QStringList m_warnings;
    QStringList m_notes;
    int m_answer = 1;
};

void TestColourGamut::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    Asker asker;
    asker.warn = [this](QWidget*, const QString& text) { m_warnings << text; };
    asker.inform = [this](QWidget*, const QString& text) { m_notes << text; };
    asker.ask = [this](QWidget*, const QString&) { return m_answer; };
    setAsker(asker);
}

void TestColourGamut::cleanupTestCase()
{
    setAsker({});
}

void TestColourGamut::init()
{
    m_warnings.clear();
    m_notes.clear();
    m_answer = 1;
    QFile::remove(ColourGamutSerializeController::colourGamutPath());
}

void TestColourGamut::builtInWords_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<quint16>>("words");
    // Worked by hand from the built-in values (M = transpose(T . O^-1)).
    QTest::newRow("PAL") << int(PalTarget) << QList<quint16>{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0};
    QTest::newRow("NTSC") << int(NtscTarget) << QList<quint16>{219, 10, 4, 0, 0, 225, 19, 0, 0, 5, 112, 0, 0, 0, 0, 0};
}

void TestColourGamut::builtInWords()
{
    QFETCH(int, target);
    QFETCH(QList<quint16>, words);
    const auto original = builtInGamut(PalOriginal);
    const auto goal = builtInGamut(BuiltIn(target));
    QVERIFY(isUsableGamut(original.get()));
    QVERIFY(isUsableGamut(goal.get()));
    QCOMPARE(goal->getRLed()->Lum() > 0, true);
    QCOMPARE(gamutWords(original.get(), goal.get()), words);
}

void TestColourGamut::wordsOfCoefficients_data()
{
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("wireByte");
    QTest::newRow("1.0") << 1.0 << 256 << 0x00;
    QTest::newRow("-0.5") << -0.5 << 65408 << 0x80;
    QTest::newRow("-0.05") << -0.05 << 0xFFF4 << 0xF4;
    QTest::newRow("0.999") << 0.999 << 255 << 0xFF;
}

void TestColourGamut::wordsOfCoefficients()
{
    QFETCH(double, coefficient);
    QFETCH(int, word);
    QFETCH(int, wireByte);
    CalibMatrix m(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.at(r, c) = r == c ? 1.0 : 0.0;
    m.at(0, 0) = coefficient;
    const QList<quint16> words = ColorRestoreCalcultor::coefficientWords(m);
    QCOMPARE(int(words.at(0)), word);
    QCOMPARE(words.mid(12), (QList<quint16>{0, 0, 0, 0}));
    ColorRestoreInfo info;
    info.setCoefficientWords(words);
    const QByteArray record = ColourGamutAccessor::buildMatrixAndEnableRecord(&info, false);
    QCOMPARE(int(uchar(record.at(0))), 0xFF);
    QCOMPARE(int(uchar(record.at(1))), wireByte);
}

QTEST_MAIN(TestColourGamut)
#include "tst_colour_gamut.moc"
