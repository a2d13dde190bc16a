#include "EnvSettings.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace EnvSettings {

namespace {

constexpr Variable Table[] = {
    {"TESSMATE_RIG", Kind::Text, "", 0, "the main program, the plug-in, HalvServerProvider",
     "the rig description the server stand-in runs (unset: its default rig, rigs/default.json)"},
    {"TESSMATE_SERVER_TITLE", Kind::Text, "6f1c2d0e-8a4b-4c57-9e3d-2b7a5f61c0d4", 0,
     "the main program, the monitor server, HalvServerProvider",
     "the window title by which the link's client and the communication server find each other"},
    {"TESSMATE_TIME_SCALE", Kind::Factor, "1", 0, "the link's client, HalvServerProvider",
     "the factor of every request's time-out, and so of how long a silent card is waited for"},
    {"TESSMATE_LINK_TICK_MS", Kind::Number, "50", 1, "the link's client", "the send and notification ticks, ms"},
    {"TESSMATE_LINK_HANDSHAKE_MS", Kind::Number, "30000", 1, "the link's client",
     "how long the client waits for the server's handshake, ms"},
    {"TESSMATE_LINK_REGISTER_PASSES", Kind::Number, "100", 1, "the link's client",
     "how many passes a registration waits for the server"},
    {"TESSMATE_LINK_REGISTER_PASS_MS", Kind::Number, "50", 1, "the link's client",
     "how long each of a registration's passes lasts, ms"},
    {"TESSMATE_LINK_TIMEOUT_FLOOR_MS", Kind::Number, "1000", 0, "the link's client",
     "the least time-out after which an overdue request fails, ms"},
    {"TESSMATE_LINK_TIMEOUT_MARGIN_MS", Kind::Number, "2000", 0, "the link's client",
     "what an overdue request waits beyond its time-out, ms"},
    {"TESSMATE_DEVREGISTRY_RETRY_MS", Kind::Number, "5000", 1, "the monitor server",
     "how often a registration that found no communication server is tried again, ms"},
    {"TESSMATE_STATUSHOST_CUT_MS", Kind::Number, "500", 1, "the monitor server",
     "how often a connection cuts one received frame, ms"},
    {"TESSMATE_STATUSHOST_DISPATCH_MS", Kind::Number, "50", 1, "the monitor server", "the engine's dispatch tick, ms"},
    {"TESSMATE_STATUSHOST_PASS_MS", Kind::Number, "600000", 1, "the monitor server",
     "the longest a poller pass may take before its command fails, ms"},
    {"TESSMATE_STATUSHOST_PAUSE_MS", Kind::Number, "1800000", 1, "the monitor server",
     "the longest a pause lasts without a resume, ms"},
    {"TESSMATE_STATUSHOST_BACKLOG", Kind::Number, "33554432", 1, "the monitor server",
     "the bytes a client may leave unread before it is dropped"},
    {"TESSMATE_STATUSHOST_FRAME_MS", Kind::Number, "10000", 1, "the monitor server",
     "the longest a received frame may stay incomplete before its connection is dropped, ms"},
    {"TESSMATE_STATUSHOST_HELD", Kind::Number, "134217728", 1, "the monitor server",
     "the bytes all connections together may hold of received frames not yet handed up"},
    {"TESSMATE_STATUSHOST_UNSENT", Kind::Number, "67108864", 1, "the monitor server",
     "the bytes all connections together may leave unread of their answers"},
    {nullptr, Kind::Text, nullptr, 0, nullptr, nullptr},
};

} // namespace

const Variable* table()
{
    return Table;
}

const Variable& variable(const char* name)
{
    for (const Variable* v = Table; v->name; ++v) {
        if (std::strcmp(v->name, name) == 0)
            return *v;
    }
    qFatal("EnvSettings: %s is not declared in the table of environment settings", name);
}

int number(const char* name)
{
    const Variable& v = variable(name);
    Q_ASSERT(v.kind == Kind::Number);
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= v.minimum ? value : QByteArray(v.fallback).toInt();
}

double factor(const char* name)
{
    const Variable& v = variable(name);
    Q_ASSERT(v.kind == Kind::Factor);
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    return ok && value > v.minimum ? value : QByteArray(v.fallback).toDouble();
}

QString text(const char* name)
{
    const Variable& v = variable(name);
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(v.fallback) : value;
}

} // namespace EnvSettings
