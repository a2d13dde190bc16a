#pragma once

// The colour tests' screen on the build's default rig: three cabinets on
// two outputs of COM3's sending card, beside cards of the same chains that
// are not on it; a colour setting is read back from the receiving cards.

#include "AdapterTestSupport.h"
#include "RigTarget.h"

#include <QDebug>
#include <QList>
#include <QtTest>

namespace ColourCards {

const QString Port = QStringLiteral("COM3");
// The receiving cards' colour block.
constexpr quint32 Block = 0x02000000;

struct Place
{
    int out;
    int card;
};
// The screen's cabinets, and the cards of the same chains that are not on it.
const QList<Place> OnScreen{{0, 0}, {0, 1}, {1, 0}};
const QList<Place> OffScreen{{0, 2}, {0, 3}, {1, 1}};

inline QByteArray held(const AdapterTest::ProgramFolder& folder, const Place& place, quint32 address, int length)
{
    return AdapterTest::peek(folder, RigTarget::cardSpace(Port, 0, place.out, place.card), address, length);
}

// Within bound ms every target holds bytes at address, and no other card of
// the chains does.
inline bool onTargetsOnly(const AdapterTest::ProgramFolder& folder, quint32 address, const QByteArray& bytes,
                          const QList<Place>& targets, int bound)
{
    const auto isTarget = [&targets](const Place& p) {
        for (const Place& t : targets) {
            if (t.out == p.out && t.card == p.card)
                return true;
        }
        return false;
    };
    const bool reached = QTest::qWaitFor(
        [&] {
            for (const Place& p : targets) {
                if (held(folder, p, address, bytes.size()) != bytes)
                    return false;
            }
            return true;
        },
        bound);
    if (!reached) {
        qWarning() << "not on the targets:" << bytes.toHex() << "at" << Qt::hex << address;
        return false;
    }
    for (const Place& p : OnScreen + OffScreen) {
        if (!isTarget(p) && held(folder, p, address, bytes.size()) == bytes) {
            qWarning() << "also on card" << p.out << p.card;
            return false;
        }
    }
    return true;
}

} // namespace ColourCards
