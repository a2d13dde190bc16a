/*
 * Starts a simulated rig behind a proxy, collects what software-space operators report about
 * screens, and turns screens into text that tests can compare. startRig changes the link time-outs
 * through static settings and stopRig resets them, so stopRig belongs after a start that returned
 * null too. For stored data, oldImage assembles a sealed image from records; a test may then alter
 * a part, seal again and join the parts with bytes(). Sealing runs from the inside out, because
 * the total in the head also covers the checksum stored in the screen head.
 */
#pragma once

// Shared pieces of the screen tests on the rig: the rig behind the test
// proxy, a recorder of software-space reports, a proxy that refuses the
// nth send, an independent writer of the old fixed layout, and record
// comparisons.

#include "RefusingProxy.h"

#include "CabinetInDevice.h"
#include "HardwareOperResultEventArgs.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "SoftSpaceOperBase.h"

#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QUuid>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace HwScreenTest {

// Generous: nothing in these tests waits for a time-out longer than a few seconds.
constexpr int Bound = 20000;
constexpr quint32 SoftSpace = 0x05000000;
constexpr quint32 ScreenConfig = 0x02100000;
// These names are spelled out again in rigDescription and must stay equal to the ones there.
inline const QString PortA = QStringLiteral("net/10.0.0.2,1");
inline const QString PortB = QStringLiteral("COM7");

// Port A: two sending cards; port B: one card of a model that rotates cabinets.
inline QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rot": { "kind": "sender", "modelId": "0x1104", "ports": 4 } },
      "ports": [ { "name": "net/10.0.0.2,1", "devices": [ { "model": "sc" }, { "model": "sc" } ] },
                 { "name": "COM7", "devices": [ { "model": "rot" } ] } ]
    })")
        .object();
}

inline std::unique_ptr<RigTestProxy> startRig()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    auto proxy = std::make_unique<RigTestProxy>();
    // A refused load or registration destroys the proxy on return, so callers must check for null
    // before using it.
    if (!proxy->rig()->load(rigDescription()))
        return nullptr;
    proxy->Initalize();
    if (!proxy->Register(QString(), nullptr))
        return nullptr;
    return proxy;
}

// Accepts an empty pointer and leaves the pointer empty, so a second call does no more than
// deliver deferred deletions and reset the settings.
inline void stopRig(std::unique_ptr<RigTestProxy>& proxy)
{
    if (proxy)
        proxy->Terminate();
    // Fronts and senders handed to deleteLater go before the proxy does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    proxy.reset();
    LinkSettings::reset();
}

// Skips null entries and empties the caller's list, so a later call, such as the one in ~Report,
// cannot delete the same screens twice.
inline void deleteScreens(QList<ScreenDataInSoftSpace*>& screens)
{
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        if (screen)
            screen->clearChildLists();
        delete screen;
    }
    screens.clear();
}

// What a software-space operator reported; the screens are taken inside
// the callback, as the callers do.
struct Report
{
    int calls = 0;
    void* sender = nullptr;
    HardwareOperResultEventArgs result;
    // Set this before the operation starts to have the screens fetched; while it is null, record()
    // notes just the result.
    SoftSpaceOperBase* oper = nullptr;
    bool listed = false;
    // Owned by the report: a copied Report would delete the same screens again, so hand it on by
    // address.
    QList<ScreenDataInSoftSpace*> screens;

    // The context must be the address of a Report that outlives the operation's last callback.
    static void record(void* sender, HardwareOperResultEventArgs* result, void* context)
    {
        auto* report = static_cast<Report*>(context);
        ++report->calls;
        report->sender = sender;
        report->result = *result;
        if (report->oper && result->isSuccess)
            report->listed = report->oper->getScreenDataList(&report->screens);
    }
    ~Report() { deleteScreens(screens); }
};

// Starts at 1 because property 0 is QObject's own objectName. The map sorts by name, so the order
// in which properties are declared does not affect the text.
inline QVariantMap propertiesOf(const QObject* object)
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    for (int i = 1; i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(object));
    return values;
}

// The stored fields of a screen and its records, as one comparable text.
inline QString describe(const ScreenDataInSoftSpace* screen)
{
    QStringList parts;
    const QVariantMap own = propertiesOf(screen);
    // toString() gives an empty text for a type it cannot convert, so a difference in such a
    // property would not show.
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        parts << it.key() + '=' + it.value().toString();
    // Loads and cabinets are written in list order: equal records in another order give a
    // different text.
    for (const OnePortLoadInfo* load : screen->onePortLoadInfoList) {
        QStringList fields;
        const QVariantMap values = propertiesOf(load);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            fields << it.key() + '=' + it.value().toString();
        parts << "load{" + fields.join(',') + '}';
    }
    for (const CabinetInDevice* cabinet : screen->cabinetInDeviceList) {
        QStringList fields;
        const QVariantMap values = propertiesOf(cabinet);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            fields << it.key() + '=' + it.value().toString();
        parts << "cabinet{" + fields.join(',') + '}';
    }
    return parts.join(' ');
}

// The cabinet has no parent; the caller owns it until it hands it on.
inline CabinetInDevice* cabinet(uint devId, uint port, uint connect, uint x, uint y, uint w, uint h, uint group = 0)
{
    auto* c = new CabinetInDevice;
    c->setDevID(devId);
    c->setNetPort(port);
    c->setConnectID(connect);
    c->setXPos(x);
    c->setYPos(y);
    c->setWidth(w);
    c->setHeight(h);
    c->setGroupID(group);
    return c;
}

inline OnePortLoadInfo* portLoad(int lineType, uint port, uint startCol, uint startRow, uint endCol, uint endRow)
{
    auto* load = new OnePortLoadInfo;
    load->setLineType(OnePortLoadInfo::LineConnectType(lineType));
    load->setPort(port);
    load->setStartCabCol(startCol);
    load->setStartCabRow(startRow);
    load->setEndCabCol(endCol);
    load->setEndCabRow(endRow);
    return load;
}

// ---- An independent writer of the old fixed layout ------------------------------

inline void putU16(QByteArray* bytes, int at, quint16 value)
{
    // No bounds check: at + 2 must not exceed the size. 0x1234 is stored as 34 12.
    qToLittleEndian<quint16>(value, bytes->data() + at);
}

inline void putU32(QByteArray* bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes->data() + at);
}

inline quint16 u16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

inline quint32 u32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Sums bytes from `from` up to but not including `to`, a negative `to` meaning the end. The quint8
// cast keeps FF from counting as -1 where char is signed. The low 16 bits remain: 300 bytes of FF
// make 76500, returned as 10964.
inline quint16 sum16(const QByteArray& bytes, int from = 0, int to = -1)
{
    quint32 sum = 0;
    for (int i = from; i < (to < 0 ? bytes.size() : to); ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

// The parts of an old-layout image, so tests can spoil one and seal again.
struct OldImage
{
    QByteArray head;
    QByteArray dvi;
    QByteArray screenHead;
    QList<QByteArray> records;
    QByteArray params;

    QByteArray bytes() const
    {
        QByteArray all = head + dvi + screenHead;
        for (const QByteArray& r : records)
            all += r;
        return all + params;
    }
    // Fixed at 182, so it holds only while head and dvi keep the sizes oldImage gives them.
    int screenOffset() const { return 54 + 128; }
    // Recomputes lengths and checksums after a change (not the parameter block's).
    void seal(bool lengths = true)
    {
        // The sum inside dvi is not renewed here; a test that changes dvi must write it again at
        // byte 2. Passing false keeps deliberately wrong lengths under matching sums.
        quint32 records16 = 0;
        int recordsLength = 0;
        for (const QByteArray& r : qAsConst(records)) {
            records16 += sum16(r);
            recordsLength += r.size();
        }
        if (lengths) {
            // The size check stops the writes when a test has shortened the screen head.
            for (int i = 0; i < records.size() && 133 + 4 * i + 4 <= screenHead.size(); ++i)
                putU32(&screenHead, 133 + 4 * i, quint32(records.at(i).size()));
            // One record of two cabinets has 6 + 2 * 16 = 38 bytes and its screen head 137, so 175
            // is stored.
            putU32(&head, 10, quint32(screenHead.size() + recordsLength));
            putU16(&head, 14, quint16(params.size()));
        }
        // Must follow the length writes, as the sum covers them. It starts at byte 4 to leave out
        // its own field.
        putU16(&screenHead, 2, quint16(sum16(screenHead, 4) + records16));
        sealTotal();
    }
    // Called alone, it renews the total while leaving a spoiled screen checksum in place.
    void sealTotal()
    {
        quint32 records16 = 0;
        for (const QByteArray& r : qAsConst(records))
            records16 += sum16(r);
        putU16(&head, 4, quint16(sum16(head, 6) + sum16(dvi) + sum16(screenHead) + records16));
    }
};

inline QByteArray oldCabinet(uint devId, uint port, uint connect, uint x, uint y, uint group, uint w, uint h)
{
    // Device, port and group keep their low 8 bits, the other values their low 16; bytes 9 to 11
    // stay zero.
    QByteArray c(16, '\0');
    c[0] = char(devId);
    c[1] = char(port);
    putU16(&c, 2, quint16(connect));
    putU16(&c, 4, quint16(x));
    putU16(&c, 6, quint16(y));
    c[8] = char(group);
    putU16(&c, 12, quint16(w));
    putU16(&c, 14, quint16(h));
    return c;
}

// A type-2 record of n cabinets 64 x 32 in a row, cabinet i in group i.
inline QByteArray oldComplexRecord(int n, int virMode = 0)
{
    QByteArray r(6, '\0');
    r[0] = 2;
    r[1] = char(virMode);
    // The count is written as given, then 16 bytes follow per cabinet: n = 3 gives 54 bytes, with
    // x at 0, 64 and 128.
    putU32(&r, 2, quint32(n));
    for (int i = 0; i < n; ++i)
        r += oldCabinet(0, 1, uint(i), uint(64 * i), 0, uint(i), 64, 32);
    return r;
}

inline OldImage oldImage(const QList<QByteArray>& records, const QList<QUuid>& ids = {})
{
    OldImage image;
    const int n = records.size();
    image.head = QByteArray(54, '\0');
    image.head.replace(0, 4, QByteArray("DSCI"));
    putU32(&image.head, 6, 128);
    image.dvi = QByteArray(128, '\0');
    putU16(&image.dvi, 0, 1001);
    image.dvi[4] = 1;
    image.dvi[5] = 1;
    putU16(&image.dvi, 6, 1920);
    putU16(&image.dvi, 8, 1080);
    putU16(&image.dvi, 2, sum16(image.dvi, 4));
    image.screenHead = QByteArray(133 + 4 * n, '\0');
    putU16(&image.screenHead, 0, 1101);
    // The count has one byte, so an image can describe at most 255 records.
    image.screenHead[132] = char(n);
    image.records = records;
    image.params = QByteArray(133 + 40 * n, '\0');
    putU16(&image.params, 0, 1002);
    image.params[132] = char(n);
    // Ids may be fewer than records; the rest stay zero, which reads as a null QUuid. Id 0 starts
    // at byte 138, id 1 at 178.
    for (int i = 0; i < n && i < ids.size(); ++i) {
        const QUuid& id = ids.at(i);
        const int at = 138 + 40 * i;
        // The first three fields are little-endian, unlike the big-endian bytes of
        // QUuid::toRfc4122(), so the id is written field by field.
        putU32(&image.params, at, id.data1);
        putU16(&image.params, at + 4, id.data2);
        putU16(&image.params, at + 6, id.data3);
        for (int k = 0; k < 8; ++k)
            image.params[at + 8 + k] = char(id.data4[k]);
    }
    // Summed here, after the ids are in, because seal() leaves this block's checksum alone.
    putU16(&image.params, 2, sum16(image.params, 4));
    image.seal();
    return image;
}

} // namespace HwScreenTest
