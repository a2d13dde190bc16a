#include "LinkSettings.h"

#include <QByteArray>
#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <climits>

namespace {

// One value that a setter may override; -1 means "not set".
struct Setting
{
    const char* variable;
    int fallback;
    int minimum;
    std::atomic<int> value{-1};

    int get() const
    {
        const int set = value.load();
        if (set >= 0)
            return set;
        bool ok = false;
        const int fromEnvironment = qEnvironmentVariableIntValue(variable, &ok);
        if (ok && fromEnvironment >= minimum)
            return fromEnvironment;
        return fallback;
    }
    void set(int v) { value.store(v >= minimum ? v : -1); }
};

Setting g_sendTick{"TESSMATE_LINK_TICK_MS", 50, 1};
Setting g_notifyTick{"TESSMATE_LINK_TICK_MS", 50, 1};
Setting g_handshake{"TESSMATE_LINK_HANDSHAKE_MS", 30000, 1};
Setting g_registerPasses{"TESSMATE_LINK_REGISTER_PASSES", 100, 1};
Setting g_registerPassMs{"TESSMATE_LINK_REGISTER_PASS_MS", 50, 1};
Setting g_timeoutFloor{"TESSMATE_LINK_TIMEOUT_FLOOR_MS", 1000, 0};
Setting g_timeoutMargin{"TESSMATE_LINK_TIMEOUT_MARGIN_MS", 2000, 0};

// Scale factor of the request time-outs; 0 means "not set".
std::atomic<double> g_timeScale{0.0};

QBasicMutex g_titleMutex;
QString* g_title = nullptr; // set by the setter only

} // namespace

QString LinkSettings::defaultServerWindowTitle()
{
    return QStringLiteral("6f1c2d0e-8a4b-4c57-9e3d-2b7a5f61c0d4");
}

QString LinkSettings::serverWindowTitle()
{
    {
        QMutexLocker lock(&g_titleMutex);
        if (g_title)
            return *g_title;
    }
    const QString fromEnvironment = qEnvironmentVariable("TESSMATE_SERVER_TITLE");
    return fromEnvironment.isEmpty() ? defaultServerWindowTitle() : fromEnvironment;
}

void LinkSettings::setServerWindowTitle(const QString& title)
{
    QMutexLocker lock(&g_titleMutex);
    delete g_title;
    g_title = title.isEmpty() ? nullptr : new QString(title);
}

int LinkSettings::sendTickMs() { return g_sendTick.get(); }
void LinkSettings::setSendTickMs(int ms) { g_sendTick.set(ms); }
int LinkSettings::notifyTickMs() { return g_notifyTick.get(); }
void LinkSettings::setNotifyTickMs(int ms) { g_notifyTick.set(ms); }
int LinkSettings::handshakeMs() { return g_handshake.get(); }
void LinkSettings::setHandshakeMs(int ms) { g_handshake.set(ms); }
int LinkSettings::registerPasses() { return g_registerPasses.get(); }
void LinkSettings::setRegisterPasses(int passes) { g_registerPasses.set(passes); }
int LinkSettings::registerPassMs() { return g_registerPassMs.get(); }
void LinkSettings::setRegisterPassMs(int ms) { g_registerPassMs.set(ms); }
int LinkSettings::timeoutFloorMs() { return g_timeoutFloor.get(); }
void LinkSettings::setTimeoutFloorMs(int ms) { g_timeoutFloor.set(ms); }
int LinkSettings::timeoutMarginMs() { return g_timeoutMargin.get(); }
void LinkSettings::setTimeoutMarginMs(int ms) { g_timeoutMargin.set(ms); }

double LinkSettings::timeScale()
{
    const double set = g_timeScale.load();
    if (set > 0.0)
        return set;
    bool ok = false;
    const double fromEnvironment = qEnvironmentVariable("TESSMATE_TIME_SCALE").toDouble(&ok);
    return ok && fromEnvironment > 0.0 ? fromEnvironment : 1.0;
}

void LinkSettings::setTimeScale(double factor)
{
    g_timeScale.store(factor > 0.0 ? factor : 0.0);
}

int LinkSettings::scaled(int ms)
{
    const double factor = timeScale();
    if (ms <= 0 || factor == 1.0)
        return ms;
    return int(qBound(1.0, ms * factor, double(INT_MAX)));
}

void LinkSettings::reset()
{
    for (Setting* s : {&g_sendTick, &g_notifyTick, &g_handshake, &g_registerPasses, &g_registerPassMs,
                       &g_timeoutFloor, &g_timeoutMargin})
        s->value.store(-1);
    g_timeScale.store(0.0);
    setServerWindowTitle(QString());
}
