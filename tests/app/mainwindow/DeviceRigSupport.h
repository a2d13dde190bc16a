/*
 * Builds the two inputs of a device test: the capability list from models() and the JSON rig from
 * rigText(). The rig text names ports, devices and chains, then attaches blobs that preload the
 * sending cards with baseBlock() and edid() and each receiving card with cardBlock(). The two
 * inputs meet only in the model ids, so an id changed in one has to change in the other. No
 * function keeps state; each call returns a fresh value.
 */
#pragma once

// The rig of the main window's device tests: several sending cards with
// receiving cards of 128 x 128 pixels, and a capability for each model.

#include "fixtures/AdapterTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace devicerig {

// rigText() repeats this id and the next as the strings "0x0101" and "0x0801".
constexpr int Sender4 = 0x0101;
constexpr int Sender8 = 0x0801;
constexpr int BackupModel = 0x7302;
constexpr int FibreModel = 0x0F01;
constexpr int NoPortModel = 0x0E01;
// Left out of models() on purpose to be an id without a capability entry.
constexpr int MissingModel = 0x0D01;

inline QList<AdapterTest::CapabilityModel> models()
{
    const auto model = [](int id, int net, int coaxial, int fibre) {
        AdapterTest::CapabilityModel m;
        m.modelId = id;
        m.netPorts = net;
        m.coaxialPorts = coaxial;
        m.fibrePorts = fibre;
        return m;
    };
    // Each entry counts one kind of port and has -1 for the others; NoPortModel has -1 for all
    // three.
    return {model(Sender4, 4, -1, -1), model(Sender8, 8, -1, -1), model(BackupModel, -1, 2, -1),
            model(FibreModel, -1, -1, 3), model(NoPortModel, -1, -1, -1), model(0x0301, 3, -1, -1),
            model(0x0501, 5, -1, -1)};
}

// Low byte first: 14835 (0x39F3) becomes F3 39. The block is taken by value, so calls can be
// nested and the caller's array stays as it was; at + 1 must lie inside it.
inline QByteArray put16(QByteArray block, int at, int value)
{
    block[at] = char(value & 0xFF);
    block[at + 1] = char((value >> 8) & 0xFF);
    return block;
}

inline QByteArray cardBlock(int width, int height)
{
    return put16(put16(QByteArray(512, '\0'), 23, width), 25, height);
}

// A sending card's EDID whose first detailed timing is 1920 x 1080.
inline QByteArray edid()
{
    QByteArray e(256, '\0');
    e.replace(0, 8, QByteArray::fromHex("00FFFFFFFFFFFF00"));
    // The pixel clock in units of 10 kHz: 148.35 MHz, which over 2200 x 1125 total pixels gives
    // about 59.94 Hz.
    e = put16(e, 54, 14835);
    e[56] = char(1920 & 0xFF);
    e[57] = char(280 & 0xFF);
    // The upper four bits of active and blanking share this byte: 1920 is 0x780 and 280 is 0x118,
    // so bytes 56 to 58 are 80 18 71.
    e[58] = char(((1920 >> 8) & 0x0F) << 4 | ((280 >> 8) & 0x0F));
    e[59] = char(1080 & 0xFF);
    e[60] = char(45);
    e[61] = char(((1080 >> 8) & 0x0F) << 4);
    return e;
}

// The sending card's base information: DVI input, signal present.
inline QByteArray baseBlock()
{
    QByteArray block(256, '\0');
    block[0x0B] = char(1);
    block[0x22] = char(0x5A);
    block[0x23] = char(0x58);
    return block;
}

// COM3: two cascaded 4-port cards; the first drives `firstChain` 128x128
// cards on output 0 and two on output 1, the second two on output 0.
// COM4: one 8-port card with three cards on output 2.
inline QByteArray rigText(int firstChain)
{
    const auto chain = [](int out, int count) {
        return QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                           {QStringLiteral("count"), count}};
    };
    const auto device = [](const QString& model, const QJsonArray& chains) {
        return QJsonObject{{QStringLiteral("model"), model}, {QStringLiteral("chains"), chains}};
    };
    const QJsonObject models{
        {QStringLiteral("sc4"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                            {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                            {QStringLiteral("ports"), 4}}},
        {QStringLiteral("sc8"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                            {QStringLiteral("modelId"), QStringLiteral("0x0801")},
                                            {QStringLiteral("ports"), 8}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}};
    // Array order matters: a device's position in its port is the index in the blob targets, so
    // the second sc4 is "COM3|1".
    const QJsonArray ports{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("COM3")},
                    {QStringLiteral("devices"),
                     QJsonArray{device(QStringLiteral("sc4"), QJsonArray{chain(0, firstChain), chain(1, 2)}),
                                device(QStringLiteral("sc4"), QJsonArray{chain(0, 2)})}}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("COM4")},
                    {QStringLiteral("devices"), QJsonArray{device(QStringLiteral("sc8"), QJsonArray{chain(2, 3)})}}}};
    QJsonArray blobs;
    // Appends the card index to a target of port, device and output, as in "COM3|0|1|0"; a count
    // of 0 adds nothing.
    const auto cards = [&blobs](const QString& target, int count) {
        for (int c = 0; c < count; ++c)
            blobs.append(AdapterTest::blob(target + QStringLiteral("|%1").arg(c), 0x02000000, cardBlock(128, 128)));
    };
    for (const char* sender : {"COM3|0", "COM3|1", "COM4|0"}) {
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x02000000, baseBlock()));
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x08000000, edid()));
    }
    // These counts repeat the chains above; change both together, or cards go without a size block
    // or blobs name cards the rig lacks.
    cards(QStringLiteral("COM3|0|0"), firstChain);
    cards(QStringLiteral("COM3|0|1"), 2);
    cards(QStringLiteral("COM3|1|0"), 2);
    cards(QStringLiteral("COM4|0|2"), 3);
    return QJsonDocument(QJsonObject{{QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
                                     {QStringLiteral("models"), models},
                                     {QStringLiteral("ports"), ports},
                                     {QStringLiteral("blobs"), blobs}})
        .toJson();
}

} // namespace devicerig
