/*
 * Builds JSON descriptions of a hardware rig, together with the bytes its cards hold, and records
 * what a ScannerAccessor emits so that a test can compare a whole event sequence at once. A test
 * passes blob() and fault() objects to rig(), loads the result, starts a read on an address made
 * by card() and then asks the Recorder what happened. gainWords() and gainsOf() go in opposite
 * directions through the same chip class, so tests need not spell out register bytes. A Recorder
 * must exist before the read starts, and it frees the result records it receives, so an accessor
 * can have only one.
 */
#pragma once

// Shared pieces of the receiving-card accessor tests: the test rig, card
// parameter blocks, and a recorder of everything the accessor emits, in
// the order it was emitted.

#include "ChipRegistorConfigBase.h"
#include "DeviceBase.h"
#include "GainCaculatorAccessor.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace ScannerTest {

// Holds "/" and ",", which travel escaped.
inline const QString Port = QStringLiteral("net/10.0.0.9,2");

// Sending device 0 with two outputs: two cards of model 0x4101 on output 0,
// one card of model 0x4509 (the one with cabinet information) on output 1.
// Sending device 1 drives two cards on output 0; it is the hot-backup
// partner in the write tests. Blobs and faults are JSON arrays.
inline QJsonObject rig(const QJsonArray& blobs = {}, const QJsonArray& faults = {})
{
    const QJsonObject models{
        {QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                           {QStringLiteral("ports"), 2}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}},
        {QStringLiteral("rck"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                            {QStringLiteral("modelId"), QStringLiteral("0x4509")}}},
    };
    // The model name must be a key of models above: chain(1, "rck", 1) puts one card with model id
    // 0x4509 on output 1. A count of 2 gives cards 0 and 1.
    auto chain = [](int out, const char* model, int count) {
        return QJsonObject{{QStringLiteral("out"), out},
                           {QStringLiteral("model"), QString::fromLatin1(model)},
                           {QStringLiteral("count"), count}};
    };
    const QJsonArray devices{
        QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")},
                    {QStringLiteral("chains"), QJsonArray{chain(0, "rc", 2), chain(1, "rck", 1)}}},
        QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")},
                    {QStringLiteral("chains"), QJsonArray{chain(0, "rc", 2)}}},
    };
    return QJsonObject{
        {QStringLiteral("models"), models},
        {QStringLiteral("ports"), QJsonArray{QJsonObject{{QStringLiteral("name"), Port},
                                                         {QStringLiteral("firstSN"), QStringLiteral("SN-9")},
                                                         {QStringLiteral("devices"), devices}}}},
        {QStringLiteral("blobs"), blobs},
        {QStringLiteral("faults"), faults},
    };
}

// Device 0, output 1, card 0 gives Port followed by "|0|1|0". Faults written as raw JSON select
// their cards with text of this same form, so both must change together.
inline QString cardTarget(int device, int output, int card)
{
    return QStringLiteral("%1|%2|%3|%4").arg(Port).arg(device).arg(output).arg(card);
}

// The address is padded to eight hex digits, so 0x02000000 is written as "0x02000000" and keeps
// its leading zero.
inline QJsonObject blob(int device, int output, int card, quint32 address, const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("target"), cardTarget(device, output, card)},
                       {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                       {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

// Text that does not parse gives an empty object and no error, so a typing mistake in a fault
// shows up only as a fault that does not act.
inline QJsonObject fault(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The gain words a chip writes for these gains, as the parameter block holds them.
inline QByteArray gainWords(int chipType, int red, int green, int blue)
{
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(chipType)));
    chip->redGain = quint8(red);
    chip->greenGain = quint8(green);
    chip->blueGain = quint8(blue);
    // The gains have to be set before this call, which turns them into register bytes. The block
    // holds just the 8 bytes from offset 3, without the 3 bytes in front.
    chip->buildRegisterData();
    return chip->registerData.mid(3, 8);
}

// The gains the chip reads back from block words.
inline QVector<int> gainsOf(int chipType, const QByteArray& words)
{
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(chipType)));
    // 11 bytes are the 3 leading ones plus the 8 gain bytes. Byte 0 carries the chip type, and
    // words must be 8 bytes long or the replace below changes the length of the image.
    QByteArray image(11, '\0');
    image[0] = char(chipType);
    image.replace(3, 8, words);
    chip->registerData = image;
    // A failed parse looks the same as gains of 0, so a test that relies on real gains has to
    // check that the result is not all zero.
    if (!chip->parseRegisterData())
        return {0, 0, 0};
    return {chip->redGain, chip->greenGain, chip->blueGain};
}

// With all set the address asks for a walk over the cards, otherwise for this one card. Device and
// output are narrowed to 8 bits and index to 16, so larger values wrap.
inline DeviceBase card(int device, int output, int index, bool all = false)
{
    DeviceBase d;
    d.portName = Port;
    d.senderIndex = uchar(device);
    d.portIndex = uchar(output);
    d.scannerIndex = ushort(index);
    d.readAllScanners = all;
    return d;
}

// What a result record said; the recorder frees the records it receives.
struct Result
{
    int kind = -1;
    uint ack = 0;
    int comm = -1;
    int pack = -1;
    bool isWrite = false;
    bool partnerFailed = false;
    QList<int> flags;
};

// set is filled for Card events alone, and text() dereferences it for them. Card is also the
// default type, so a new Event needs either a set or another type before text() is called.
struct Event
{
    enum Type { Card, All, Result, Saved };
    Type type = Card;
    std::shared_ptr<ScanBoardMsg> set; // Card
    // The enumerator Result hides the struct of the same name inside Event, hence the qualified
    // type.
    ScannerTest::Result result;        // Result

    QString text() const
    {
        switch (type) {
        case Card:
            return QStringLiteral("card %1/%2").arg(set->device.portIndex).arg(set->device.scannerIndex);
        case All:
            return QStringLiteral("all");
        case Result:
            return QStringLiteral("result %1").arg(result.kind);
        case Saved:
            return QStringLiteral("saved");
        }
        return QString();
    }
};

class Recorder : public QObject
{
public:
    explicit Recorder(ScannerAccessor* accessor)
    {
        connect(accessor, &ScannerAccessor::CompleteReadScannerEventHandler, this,
                [this, accessor](void* sender, ScanBoardMsg* set) {
                    // A failed check inside a slot leaves only the slot: the test is marked as
                    // failed and the event is missing from the list.
                    QCOMPARE(sender, static_cast<void*>(accessor));
                    Event e;
                    e.type = Event::Card;
                    // The copy keeps the values as they were at this moment, whatever happens to
                    // the emitted object afterwards.
                    e.set = std::make_shared<ScanBoardMsg>(*set);
                    events.append(e);
                });
        connect(accessor, &ScannerAccessor::CompleteAllScannerEventHandler, this, [this](void*) {
            Event e;
            e.type = Event::All;
            events.append(e);
        });
        connect(accessor, &ScannerAccessor::signal_scannerSaveParamCompleted, this, [this](void*) {
            Event e;
            e.type = Event::Saved;
            events.append(e);
        });
        connect(accessor, &HardwareInteractBase::OnNotifyCompletedEvent, this, [this](ResultDataBase* base) {
            // Ownership is taken before the type check, so the record is also freed when QVERIFY
            // returns early.
            std::unique_ptr<ResultDataBase> owned(base);
            auto* r = dynamic_cast<ResultDataOfDevice*>(base);
            QVERIFY(r);
            Event e;
            e.type = Event::Result;
            e.result.kind = r->resultType();
            e.result.ack = r->ackResult();
            e.result.comm = r->commResult();
            e.result.pack = r->packageResult();
            e.result.isWrite = r->isWrite();
            e.result.partnerFailed = r->partnerFailed;
            // Set flags become a list of their indices: flags 3 and 5 give {3, 5}, which also
            // proves that no other flag was set.
            for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                if (r->operationFlags.at(i))
                    e.result.flags.append(i);
            }
            events.append(e);
        });
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Event& e : events)
            out << e.text();
        return out;
    }
    int count(Event::Type type) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.type == type ? 1 : 0;
        return n;
    }
    QList<ScannerTest::Result> results() const
    {
        QList<ScannerTest::Result> out;
        for (const Event& e : events) {
            if (e.type == Event::Result)
                out.append(e.result);
        }
        return out;
    }
    // The returned handles share the recorded copies and stay valid after events has been cleared.
    QList<std::shared_ptr<ScanBoardMsg>> cards() const
    {
        QList<std::shared_ptr<ScanBoardMsg>> out;
        for (const Event& e : events) {
            if (e.type == Event::Card)
                out.append(e.set);
        }
        return out;
    }

    QList<Event> events;
};

} // namespace ScannerTest
