/*
 * Resolves each link setting at the moment it is read: a stored override wins, otherwise
 * EnvSettings is asked. Integer overrides sit in atomics with -1 for none, the time factor in an
 * atomic double with 0 for none, and the title behind a mutex, so setters and getters may run on
 * different threads. The rig functions store nothing; they turn TESSMATE_RIG into a file path and
 * then into command-line arguments.
 */
#include "LinkSettings.h"

#include "EnvSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <climits>

namespace {

// One value that a setter may override; -1 means "not set". The variable's
// default and least value are in the table of environment settings.
struct Setting
{
    const char* variable;
    std::atomic<int> value{-1};

    int get() const
    {
        // Loaded once, so a setter on another thread cannot change the value between the test and
        // the return.
        const int set = value.load();
        return set >= 0 ? set : EnvSettings::number(variable);
    }
    // A value below the variable's minimum is not clamped; it drops the override, and the
    // environment or the default applies again.
    void set(int v) { value.store(v >= EnvSettings::variable(variable).minimum ? v : -1); }
};

Setting g_sendTick{"TESSMATE_LINK_TICK_MS"};
// Shares its variable with the send tick but has its own override, so setting one tick leaves the
// other alone.
Setting g_notifyTick{"TESSMATE_LINK_TICK_MS"};
Setting g_handshake{"TESSMATE_LINK_HANDSHAKE_MS"};
Setting g_registerPasses{"TESSMATE_LINK_REGISTER_PASSES"};
Setting g_registerPassMs{"TESSMATE_LINK_REGISTER_PASS_MS"};
Setting g_timeoutFloor{"TESSMATE_LINK_TIMEOUT_FLOOR_MS"};
Setting g_timeoutMargin{"TESSMATE_LINK_TIMEOUT_MARGIN_MS"};

// Scale factor of the request time-outs; 0 means "not set".
std::atomic<double> g_timeScale{0.0};

QBasicMutex g_titleMutex;
QString* g_title = nullptr; // set by the setter only

} // namespace

QString LinkSettings::defaultServerWindowTitle()
{
    // Takes the fallback straight from the table, so neither an override nor the environment
    // changes the result.
    return QString::fromUtf8(EnvSettings::variable("TESSMATE_SERVER_TITLE").fallback);
}

QString LinkSettings::serverWindowTitle()
{
    {
        QMutexLocker lock(&g_titleMutex);
        if (g_title)
            return *g_title;
    }
    return EnvSettings::text("TESSMATE_SERVER_TITLE");
}

void LinkSettings::setServerWindowTitle(const QString& title)
{
    QMutexLocker lock(&g_titleMutex);
    delete g_title;
    // A null pointer, not an empty string, marks the missing override that serverWindowTitle()
    // tests for.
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
    return EnvSettings::factor("TESSMATE_TIME_SCALE");
}

void LinkSettings::setTimeScale(double factor)
{
    // Zero, negative and NaN factors all fail the comparison and clear the override, so the
    // environment's factor applies again.
    g_timeScale.store(factor > 0.0 ? factor : 0.0);
}

int LinkSettings::scaled(int ms)
{
    const double factor = timeScale();
    if (ms <= 0 || factor == 1.0)
        return ms;
    // The limits are applied while the value is still a double, so the conversion to int cannot
    // overflow. With factor 0.25, 1000 becomes 250 and 2 becomes 0.5, which is raised to 1.
    return int(qBound(1.0, ms * factor, double(INT_MAX)));
}

QString LinkSettings::rigDescription(const QString& serverFolder, QString* warning)
{
    const QString value = EnvSettings::text("TESSMATE_RIG").trimmed();
    if (value.isEmpty())
        return QString();
    // A slash or a .json ending makes the value a path; any other value is a name looked up in the
    // server folder, so demo becomes rigs/demo.json.
    const bool isFile = value.contains(QLatin1Char('/')) || value.endsWith(QLatin1String(".json"));
    const QDir rigs(QDir(serverFolder).filePath(QStringLiteral("rigs")));
    const QFileInfo file(isFile ? value : rigs.filePath(value + QStringLiteral(".json")));
    if (file.isFile())
        return file.absoluteFilePath();
    // Written only when a value was given and no file matched; otherwise the caller's string stays
    // untouched.
    if (warning) {
        if (isFile) {
            *warning = QStringLiteral("TESSMATE_RIG: there is no rig description %1; the default rig is used")
                           .arg(file.absoluteFilePath());
        } else {
            QStringList names;
            for (const QFileInfo& found : rigs.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
                names << found.completeBaseName();
            *warning = QStringLiteral("TESSMATE_RIG: there is no rig named \"%1\" (no %2); the rigs there are: %3; "
                                      "the default rig is used")
                           .arg(value, file.absoluteFilePath(),
                                names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
        }
    }
    return QString();
}

QStringList LinkSettings::rigArguments(const QString& serverFolder, QString* warning)
{
    const QString rig = rigDescription(serverFolder, warning);
    return rig.isEmpty() ? QStringList() : QStringList{QStringLiteral("--rig"), rig};
}

void LinkSettings::reset()
{
    // The values are cleared one after another, so a reader on another thread may briefly see old
    // and new settings mixed.
    for (Setting* s : {&g_sendTick, &g_notifyTick, &g_handshake, &g_registerPasses, &g_registerPassMs,
                       &g_timeoutFloor, &g_timeoutMargin})
        s->value.store(-1);
    g_timeScale.store(0.0);
    setServerWindowTitle(QString());
}
