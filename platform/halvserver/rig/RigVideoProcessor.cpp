/*
 * Gives the block at 0x02200000 effects and live values beyond its stored bytes. written() looks
 * for trigger addresses within the request and reads their values back from the store, so the
 * written bytes must be there already; it then changes further bytes of that memory. reading()
 * patches the answer in data. The two share m_due: written() notes when a preset operation ends
 * and in what state, and reading() hands that out once the rig's clock has reached it.
 */
#include "RigVideoProcessor.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"
#include "RigTopology.h"

namespace {

constexpr quint32 PortStates = 0x60;
constexpr quint32 PresetLoad = 0x70;
constexpr quint32 PresetStates = 0x73;
constexpr quint32 PresetBits = 0x78;
constexpr quint32 Temperature = 0xE0;
constexpr quint32 MainSource = 0x2D;
constexpr quint32 MainWindow = 0x0D;
constexpr quint32 PipShown = 0x30;
constexpr quint32 PipSource = 0x31;
constexpr quint32 PipWindow = 0x33;
constexpr quint32 PipLayout = 0x44;
constexpr quint32 WindowSwap = 0xEE;
constexpr quint32 ScreenInfo = 0x02000178;

QByteArray words(const QRect& r)
{
    QByteArray b;
    for (int v : {r.width(), r.height(), r.x(), r.y()}) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}
constexpr quint32 PlayControl = 0x100;
constexpr quint32 PlayStatus = 0x101;
constexpr quint32 SpeedStep = 0x116;

quint32 roleByte(int output)
{
    return output < 4 ? 0x02000018 + quint32(output) : output < 8 ? 0x02000098 + quint32(output - 4)
                                                                   : 0x02000100 + quint32(output - 8);
}

// The offset counts from Block. written() and reading() must build the same key, or a finished
// operation would not be found.
QString dueKey(const RigTarget& target, quint32 offset)
{
    return target.port + QLatin1Char('|') + QString::number(target.device) + QLatin1Char('|')
           + QString::number(offset);
}

bool overlaps(const RigRequest& request, quint32 address)
{
    const quint32 length = quint32(qMax(1, request.length));
    return address >= request.address && address < request.address + length;
}

} // namespace

RigVideoProcessor::RigVideoProcessor()
    : RigBehaviour(QStringLiteral("videoProcessor"), RigModel::VideoProcessor, 0, Block, Block + 0x1FF)
{
}

QRect RigVideoProcessor::presetWindow(int preset, int width, int height)
{
    if (width <= 0 || height <= 0)
        return QRect();
    // Half the side, raised to the minimum, then cut to the output: a width of 200 gives 100, then
    // 128; a width of 100 gives 128, then 100.
    const int w = qMin(width, qMax(width / 2, 128));
    const int h = qMin(height, qMax(height / 2, 64));
    switch (preset) {
    case 1: return QRect(0, 0, w, h);
    case 2: return QRect(0, height - h, w, h);
    case 3: return QRect(width - w, 0, w, h);
    case 4: return QRect(width - w, height - h, w, h);
    case 5: return QRect((width - w) / 2, (height - h) / 2, w, h);
    case 6: return QRect(0, height - h, width, h);
    case 7: return QRect(width - w, 0, w, height);
    default: return QRect();
    }
}

void RigVideoProcessor::written(RigBehaviourContext& context)
{
    const RigRequest& request = context.request();
    RigStore* store = context.store();
    if (!store)
        return;
    if (overlaps(request, Block + PipLayout)) {
        const QByteArray screen = store->ram.read(ScreenInfo, 4);
        const int width = quint8(screen.at(0)) | (quint8(screen.at(1)) << 8);
        const int height = quint8(screen.at(2)) | (quint8(screen.at(3)) << 8);
        // A number outside 1..7 or a screen side of zero gives an empty rectangle, and the window
        // and its shown flag stay as they are.
        const QRect window = presetWindow(quint8(store->ram.read(Block + PipLayout, 1).at(0)), width, height);
        if (!window.isEmpty()) {
            store->ram.write(Block + PipWindow, words(window));
            store->ram.write(Block + PipShown, QByteArray(1, '\x01'));
        }
    }
    if (overlaps(request, Block + WindowSwap)) {
        // All four values are read before the first write, as otherwise one side would be copied
        // back onto itself. If the request also set a layout, the window just placed is the one
        // swapped.
        const QByteArray mainSource = store->ram.read(Block + MainSource, 1);
        const QByteArray pipSource = store->ram.read(Block + PipSource, 1);
        const QByteArray mainWindow = store->ram.read(Block + MainWindow, 8);
        const QByteArray pipWindow = store->ram.read(Block + PipWindow, 8);
        store->ram.write(Block + MainSource, pipSource);
        store->ram.write(Block + PipSource, mainSource);
        store->ram.write(Block + MainWindow, pipWindow);
        store->ram.write(Block + PipWindow, mainWindow);
    }
    for (quint32 op = 0; op < 3; ++op) {
        const quint32 trigger = Block + PresetLoad + op;
        if (!overlaps(request, trigger))
            continue;
        const int written = quint8(store->ram.read(trigger, 1).at(0));
        // Presets count from 1 here; a model that counts from 0 sends 0 for preset 1. Preset 10
        // sits in byte 1 under mask 0x02.
        const int preset = context.model().presetsFromZero ? written + 1 : written;
        const quint32 state = Block + PresetStates + op;
        QByteArray bits = store->ram.read(Block + PresetBits, 2);
        const bool valid = preset >= 1 && preset <= 16;
        const int byte = valid ? (preset - 1) / 8 : 0;
        const quint8 mask = valid ? quint8(1 << ((preset - 1) % 8)) : 0;
        // Loading needs the presence bit, while saving and deleting need only a number from 1 to
        // 16, so deleting an absent preset succeeds. A number out of range ends in state 3 for all
        // three.
        bool ok = valid;
        if (op == 0)
            ok = valid && (quint8(bits.at(byte)) & mask);
        else if (op == 1 && valid)
            bits[byte] = char(quint8(bits.at(byte)) | mask);
        else if (op == 2 && valid)
            bits[byte] = char(quint8(bits.at(byte)) & ~mask);
        store->ram.write(Block + PresetBits, bits);
        // Busy until the delay has passed; what it ends with is kept here.
        store->ram.write(state, QByteArray(1, '\x01'));
        // The presence bits have changed already; only the state waits. A repeat before the end
        // replaces the entry and starts the delay anew.
        m_due.insert(dueKey(context.target(), state - Block), {context.now() + PresetDelayMs, quint8(ok ? 2 : 3)});
    }
    // A write of the control byte alone: a block write stores what it carries.
    if (overlaps(request, Block + PlayControl) && !overlaps(request, Block + PlayStatus)
        && !overlaps(request, Block + SpeedStep)) {
        const int operation = quint8(store->ram.read(Block + PlayControl, 1).at(0));
        const int before = quint8(store->ram.read(Block + PlayStatus, 1).at(0));
        int status = before;
        switch (operation) {
        case 0: status = 1; break;
        case 1: status = 0; break;
        case 2:
        case 3:
        case 4: status = operation; break;
        default: break;
        }
        int step = 0;
        // The status from before this write tells a repeat from a start: fast forward sent five
        // times from stop gives steps 0, 1, 2, 3, 0.
        if ((operation == 3 || operation == 4) && before == operation)
            step = (quint8(store->ram.read(Block + SpeedStep, 1).at(0)) + 1) % 4;
        store->ram.write(Block + PlayStatus, QByteArray(1, char(status)));
        store->ram.write(Block + SpeedStep, QByteArray(1, char(step)));
    }
}

void RigVideoProcessor::reading(RigBehaviourContext& context, QByteArray& data)
{
    const RigRequest& request = context.request();
    RigStore* store = context.store();
    // Turns an address into an index in data, or -1 when the answer does not hold it. The lower
    // bound comes first because the unsigned subtraction would wrap.
    const auto at = [&](quint32 address) -> int {
        if (address < request.address)
            return -1;
        const quint32 i = address - request.address;
        return i < quint32(data.size()) ? int(i) : -1;
    };
    RigTopology& topology = context.topology();
    const int port = topology.portIndex(context.target().port);
    // Sixteen states fill 0x60 to 0x6F; one more would land on the load trigger at 0x70.
    for (int output = 0; output < context.model().outputs && output < 16; ++output) {
        const int i = at(Block + PortStates + quint32(output));
        if (i < 0)
            continue;
        quint8 state = 0;
        if (store && (quint8(store->ram.read(roleByte(output), 1).at(0)) & 0x80))
            state |= 0x10;
        if (!topology.reachablePlaces(port, context.target().device, output).isEmpty())
            state |= 0x01;
        data[i] = char(state);
    }
    for (quint32 op = 0; op < 3; ++op) {
        const int i = at(Block + PresetStates + op);
        if (i < 0 || !store)
            continue;
        const auto due = m_due.constFind(dueKey(context.target(), PresetStates + op));
        // Before the due time the byte in data stays as it came. The entry is kept afterwards, so
        // later reads repeat the result until a new operation replaces it.
        if (due != m_due.constEnd() && context.now() >= due.value().first) {
            data[i] = char(due.value().second);
            store->ram.write(Block + PresetStates + op, QByteArray(1, char(due.value().second)));
        }
    }
    const int t = at(Block + Temperature);
    // Both bytes must be in the answer. The drift goes into data and not into the store, so it
    // cannot add up: clock 0-4999 ms gives the base, 5000-9999 one more.
    if (t >= 0 && t + 1 < data.size()) {
        const qint16 base = qint16(quint8(data.at(t)) | (quint8(data.at(t + 1)) << 8));
        const qint16 live = qint16(base + ((context.now() / 5000) % 2));
        data[t] = char(live & 0xFF);
        data[t + 1] = char((live >> 8) & 0xFF);
    }
}
