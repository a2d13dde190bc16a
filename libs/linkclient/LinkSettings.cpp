#include "LinkSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QtGlobal>

#include <atomic>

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

QString LinkSettings::rigDescription(const QString& serverFolder, QString* warning)
{
    const QString value = qEnvironmentVariable("TESSMATE_RIG").trimmed();
    if (value.isEmpty())
        return QString();
    const bool isFile = value.contains(QLatin1Char('/')) || value.endsWith(QLatin1String(".json"));
    const QDir rigs(QDir(serverFolder).filePath(QStringLiteral("rigs")));
    const QFileInfo file(isFile ? value : rigs.filePath(value + QStringLiteral(".json")));
    if (file.isFile())
        return file.absoluteFilePath();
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
    for (Setting* s : {&g_sendTick, &g_notifyTick, &g_handshake, &g_registerPasses, &g_registerPassMs,
                       &g_timeoutFloor, &g_timeoutMargin})
        s->value.store(-1);
    setServerWindowTitle(QString());
}
