/*
 * Supplies the object trees that the serialiser tests save, load and compare. fillRecord() builds
 * a Record with nested children, and testFactory() maps the keys met in a document to new objects
 * on the way back. Records with an invokable setup() append their class and object name to one
 * shared log, so a test can see which ran and in what order. That log outlives each test and has
 * to be cleared in between, and the list comparators must be registered before serialised trees
 * are compared.
 */
#pragma once

// Small records that exercise every conversion rule of the serialiser.

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include "Serializer.h"

// Names of the records whose setup() ran, in order.
inline QStringList& setupLog()
{
    static QStringList log;
    return log;
}

class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PortName MEMBER m_portName)
    Q_PROPERTY(int DeviceIndex MEMBER m_deviceIndex)
public:
    explicit DeviceInfo(QObject* parent = nullptr) : QObject(parent) {}
    // Logs the object name as it stands at the call, so an entry such as "DeviceInfo:DeviceInfo"
    // also shows that the name was set before setup() ran.
    Q_INVOKABLE void setup() { setupLog().append(QStringLiteral("DeviceInfo:") + objectName()); }

    QString m_portName;
    int m_deviceIndex = 0;
};

// Keeps its device record as a named child, as records with pointer members do.
class Cabinet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Column MEMBER m_column)
    Q_PROPERTY(int Row MEMBER m_row)
public:
    // Each cabinet creates its own device, also when a factory makes the cabinet, so one loaded
    // from a document with a device entry ends up with two.
    explicit Cabinet(QObject* parent = nullptr) : QObject(parent), m_device(new DeviceInfo(this))
    {
        m_device->setObjectName(QStringLiteral("DeviceInfo"));
    }
    Q_INVOKABLE void setup() { setupLog().append(QStringLiteral("Cabinet:") + objectName()); }

    int m_column = 0;
    int m_row = 0;
    DeviceInfo* m_device;
};

class Port : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index MEMBER m_index)
    Q_PROPERTY(QString Label MEMBER m_label)
    Q_PROPERTY(Kind Kind MEMBER m_kind)
public:
    enum Kind { Kind_Copper, Kind_Fibre };
    Q_ENUM(Kind)

    explicit Port(QObject* parent = nullptr) : QObject(parent) {}

    int m_index = 0;
    QString m_label;
    Kind m_kind = Kind_Copper;
};

class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Any MEMBER m_any)
    Q_PROPERTY(qint64 Big MEMBER m_big)
    Q_PROPERTY(QByteArray Blob MEMBER m_blob)
    Q_PROPERTY(ChipType Chip MEMBER m_chip)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(bool Enabled MEMBER m_enabled)
    Q_PROPERTY(float Factor MEMBER m_factor)
    Q_PROPERTY(QList<bool> Flags MEMBER m_flags)
    Q_PROPERTY(QList<double> Gains MEMBER m_gains)
    Q_PROPERTY(quint64 Huge MEMBER m_huge)
    Q_PROPERTY(QList<int> Ints MEMBER m_ints)
    Q_PROPERTY(uchar Level MEMBER m_level)
    Q_PROPERTY(QList<float> Levels MEMBER m_levels)
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(qint8 Offset MEMBER m_offset)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(Mode RunMode MEMBER m_runMode)
    Q_PROPERTY(int Serial READ serial)
    Q_PROPERTY(QSize Size MEMBER m_size)
    Q_PROPERTY(QList<QSize> Sizes MEMBER m_sizes)
    Q_PROPERTY(QDateTime Stamp MEMBER m_stamp)
    Q_PROPERTY(QStringList Tags MEMBER m_tags)
    Q_PROPERTY(uint Unsigned MEMBER m_unsigned)
    Q_PROPERTY(int alpha MEMBER m_alpha)
public:
    // A fixed underlying type, so that values without a key are valid too.
    enum Mode : int { Mode_Auto, Mode_Manual, ModeHybrid };
    // ModeHybrid lacks the underscore of its neighbours, yet the short form "Hybrid" has to load
    // it.
    Q_ENUM(Mode)
    enum ChipType : int { Chip_MBI5028 = 3, ChipType_ICN2038 = 7 };
    // The keys carry two different prefixes and the values are not positions: the second key is 7,
    // not 1.
    Q_ENUM(ChipType)

    explicit Record(QObject* parent = nullptr) : QObject(parent) {}
    // The property has no setter, so a load cannot change it.
    int serial() const { return 4711; }
    Q_INVOKABLE void setup() { setupLog().append(QStringLiteral("Record:") + objectName()); }

    QVariant m_any;
    qint64 m_big = 0;
    QByteArray m_blob;
    // Zero is no key of this enumeration, so the default is a named value.
    ChipType m_chip = Chip_MBI5028;
    int m_count = 0;
    bool m_enabled = false;
    float m_factor = 0;
    QList<bool> m_flags;
    QList<double> m_gains;
    quint64 m_huge = 0;
    QList<int> m_ints;
    uchar m_level = 0;
    QList<float> m_levels;
    QString m_name;
    qint8 m_offset = 0;
    double m_ratio = 0;
    Mode m_runMode = Mode_Auto;
    QSize m_size = QSize(0, 0);
    QList<QSize> m_sizes;
    QDateTime m_stamp;
    QStringList m_tags;
    uint m_unsigned = 0;
    int m_alpha = 0;
};

// A colour and the integer and character types that the main record leaves out.
class Extras : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor Colour MEMBER m_colour)
    Q_PROPERTY(char Letter MEMBER m_letter)
    Q_PROPERTY(short Small MEMBER m_small)
    Q_PROPERTY(ushort Port MEMBER m_port)
public:
    explicit Extras(QObject* parent = nullptr) : QObject(parent) {}

    QColor m_colour;
    char m_letter = 0;
    short m_small = 0;
    ushort m_port = 0;
};

// The factory of the test records, by class name and by the name of the named port.
inline Serializer::ObjectFactory testFactory()
{
    Serializer::ObjectFactory factory;
    // A named child is saved under its object name, so "MainPort" needs its own entry although it
    // makes a plain Port. Each call returns a new object without a parent.
    factory.insert(QStringLiteral("MainPort"), [] { return new Port; });
    factory.insert(QStringLiteral("Record"), [] { return new Record; });
    factory.insert(QStringLiteral("Cabinet"), [] { return new Cabinet; });
    factory.insert(QStringLiteral("DeviceInfo"), [] { return new DeviceInfo; });
    factory.insert(QStringLiteral("Port"), [] { return new Port; });
    return factory;
}

// A record with a value in every property and with nested (Cabinet holding a
// DeviceInfo), named ("MainPort") and repeated ("Port" twice) children.
// QVariant compares these list types only with their comparators registered.
inline void registerListComparators()
{
    QMetaType::registerComparators<QList<int>>();
    QMetaType::registerComparators<QList<bool>>();
    QMetaType::registerComparators<QList<float>>();
    QMetaType::registerComparators<QList<double>>();
    // QSize has no ordering operator, so only equality can be registered for its list.
    QMetaType::registerEqualsComparator<QList<QSize>>();
}

// Expects a newly made record: the fields are overwritten, but a second call would add another
// cabinet and three more ports. The children have r as parent and are freed with it.
inline void fillRecord(Record* r)
{
    r->setObjectName(QStringLiteral("Screen1"));
    r->m_any = 42;
    r->m_big = 5000000000LL;
    // The length is given because the first byte is zero and would end a C string at once. The
    // literal is split so that \xff does not take A and B as further hex digits.
    r->m_blob = QByteArray("\x00\x01\xfe\xff" "AB", 6);
    r->m_chip = Record::ChipType_ICN2038;
    r->m_count = -12;
    r->m_enabled = true;
    r->m_factor = 0.1f;
    r->m_flags = {true, false};
    r->m_gains = {1.5, -0.25};
    // This is 2^64 - 1, the largest value of the type, which a double cannot hold exactly.
    r->m_huge = Q_UINT64_C(18446744073709551615);
    r->m_ints = {3, -4};
    r->m_level = 7;
    r->m_levels = {0.25f};
    r->m_name = QStringLiteral("a<b & c");
    r->m_offset = -3;
    r->m_ratio = 2.5;
    r->m_runMode = Record::Mode_Manual;
    r->m_size = QSize(1920, 1080);
    r->m_sizes = {QSize(64, 32), QSize(128, 64)};
    r->m_stamp = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    // "007" would lose its zeros if it were taken for a number.
    r->m_tags = QStringList{QStringLiteral("front"), QStringLiteral("007")};
    r->m_unsigned = 4000000000u;
    r->m_alpha = 1;

    // Left unnamed, so it is saved under its class name; the device filled below is the one its
    // constructor made.
    auto* cabinet = new Cabinet(r);
    cabinet->m_column = 2;
    cabinet->m_row = 1;
    cabinet->m_device->m_portName = QStringLiteral("/dev/ttyUSB0");
    cabinet->m_device->m_deviceIndex = 1;

    auto* mainPort = new Port(r);
    mainPort->setObjectName(QStringLiteral("MainPort"));
    mainPort->m_label = QStringLiteral("main");

    // Two unnamed ports share the key "Port". Their creation order matters, because
    // fillJsonRecord() changes the last one.
    auto* left = new Port(r);
    left->m_index = 1;
    left->m_label = QStringLiteral("left");
    auto* right = new Port(r);
    right->m_index = 2;
}
