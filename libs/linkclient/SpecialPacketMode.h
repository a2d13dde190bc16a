#ifndef SPECIALPACKETMODE_H
#define SPECIALPACKETMODE_H

#include "linkclient_export.h"

#include <QtGlobal>

class IPaxServerBaseProxy;

// What the server said to a start or an end of a special packet mode.
struct LINKCLIENT_EXPORT SpecialPacketAnswer
{
    // Whether the request reached the server at all (a proxy that is not
    // registered, or none, leaves it untouched).
    bool reached = false;
    // The server's answer; 0 when the request did not reach it.
    int code = 0;

    // The server took the mode change.
    bool accepted() const { return reached && code == 1; }
};

// The road of the special packet mode: the server serves the requests marked
// with the mode's id (their reserved2) alone while the mode is open. Both
// calls answer at once; neither leaves anything pending.
class LINKCLIENT_EXPORT SpecialPacketMode
{
public:
    SpecialPacketMode(int id, ushort timeOut) : m_id(id), m_timeOut(timeOut) {}

    int id() const { return m_id; }

    SpecialPacketAnswer start(IPaxServerBaseProxy* proxy) const;
    SpecialPacketAnswer end(IPaxServerBaseProxy* proxy) const;

private:
    enum class Change { Start, End };
    SpecialPacketAnswer ask(IPaxServerBaseProxy* proxy, Change change) const;

    int m_id;
    ushort m_timeOut;
};

#endif // SPECIALPACKETMODE_H
