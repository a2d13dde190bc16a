// Numbers loaded into enumeration properties: a number that the property's
// enumeration cannot hold at all is refused and the property keeps its
// value; numbers it can hold load, also when no key names them.

#include "SerializeToXML.h"
#include "Serializer.h"

#include <QRegularExpression>
#include <QtTest>

// Both members start at 1, so a refused number, which leaves 1, differs from a reset to 0. The
// ranges follow from the bits the keys need: 0 to 2 takes two bits, hence 0..3, and -1 to 1 takes
// two signed bits, hence -2..1.
class Shaded : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Shade Shade MEMBER m_shade)
    Q_PROPERTY(Tilt Tilt MEMBER m_tilt)
public:
    // Without a fixed type: the enumerations hold 0..3 and -2..1.
    enum Shade { Shade_Light, Shade_Dark, Shade_Mixed };
    Q_ENUM(Shade)
    enum Tilt { Tilt_Left = -1, Tilt_None, Tilt_Right };
    Q_ENUM(Tilt)

    Shade m_shade = Shade_Dark;
    Tilt m_tilt = Tilt_Right;
};

class TestSerializerEnumRange : public QObject
{
    Q_OBJECT

private slots:
    void numbersIntoEnumerations_data();
    void numbersIntoEnumerations();
};

// An expected value of 1 in the refused rows is the member's starting value, not a loaded one.
void TestSerializerEnumRange::numbersIntoEnumerations_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("refused");

    QTest::newRow("key") << "Shade" << "Mixed" << 2 << false;
    QTest::newRow("number of a key") << "Shade" << "0" << 0 << false;
    QTest::newRow("number without a key, inside the range") << "Shade" << "3" << 3 << false;
    QTest::newRow("number past the range") << "Shade" << "5" << 1 << true;
    QTest::newRow("negative number") << "Shade" << "-1" << 1 << true;
    QTest::newRow("large number") << "Shade" << "2147483647" << 1 << true;
    QTest::newRow("signed enumeration, lowest") << "Tilt" << "-2" << -2 << false;
    QTest::newRow("signed enumeration, below") << "Tilt" << "-3" << 1 << true;
    QTest::newRow("signed enumeration, above") << "Tilt" << "2" << 1 << true;
}

void TestSerializerEnumRange::numbersIntoEnumerations()
{
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(bool, refused);

    // Both places marked %1 get the property name, so the element opens and closes alike.
    const QByteArray xml = QStringLiteral("<Shaded><%1>%2</%1></Shaded>").arg(property, text).toUtf8();
    Shaded record;
    // Has to be announced before the load; the test also fails if the warning never comes.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lies outside the enumeration")));
    SerializeToXML serializer;
    // A refused number does not fail the load, it only brings a warning. No nested records occur,
    // so the factory is empty.
    QVERIFY(serializer.loadXml(&record, xml, {}));
    QCOMPARE(property == QLatin1String("Shade") ? int(record.m_shade) : int(record.m_tilt), expected);
}

QTEST_GUILESS_MAIN(TestSerializerEnumRange)
#include "tst_serializer_enumrange.moc"
