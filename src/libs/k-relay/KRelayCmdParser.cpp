/*
 * Turns the JSON device lists on the command line, and the "[modelid,port]" text, into values for
 * the caller. The argc/argv form decodes its arguments for the list form, which gives every
 * non-empty text after the switch to the JSON reader. Devices are appended to the caller's list,
 * which is not cleared first, and no state is kept between calls. Mind the results:
 * findCmdLineSwitchArgs() returns true when there is no usable list, the other two public methods
 * return true on success.
 */
#include "KRelayCmdParser.h"

#include "Loger/Loger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <climits>
#include <cmath>

namespace krelay {

namespace {

// A number member; missing or null reads -1, any other non-number 0.
qint64 numberMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return -1;
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Converting a double that qint64 cannot hold is undefined, so such values become 0 first. A
    // fraction is cut toward zero: 5.9 gives 5.
    if (!std::isfinite(number) || std::fabs(number) > 1e15)
        return 0;
    return qint64(number);
}

} // namespace

bool KRelayCmdParser::LoadDevicesJsonString(const QString& text, QList<DeviceBaseInfo>& devices)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        KRELAY_LOG(QStringLiteral("json串错误!") + text.left(256));
        return false;
    }
    const QJsonArray array = document.array();
    for (const QJsonValue& entry : array) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        const QJsonValue portValue = object.value(QStringLiteral("PortName"));
        const QString port = portValue.isString() ? portValue.toString() : QString();
        const qint64 index = numberMember(object, QStringLiteral("DeviceID"));
        const qint64 model = numberMember(object, QStringLiteral("DeviceModelID"));
        // An index the device record cannot hold is refused rather than
        // wrapped onto another device.
        if (port.isEmpty() || index < 0 || index > 127)
            continue;
        DeviceBaseInfo device;
        device.setCommPortName(port);
        device.setDeviceID(static_cast<signed char>(index));
        // A missing model stays -1, which fits an int; a number too big for int, such as
        // 3000000000, becomes 0.
        device.setDevModelID(model >= INT_MIN && model <= INT_MAX ? int(model) : 0);
        devices.append(device);
    }
    return true;
}

bool KRelayCmdParser::findCmdLineSwitchArgs(const QStringList& args, const QString& switchName,
                                            QList<DeviceBaseInfo>& devices)
{
    if (args.size() < 2) {
        KRELAY_LOG(QStringLiteral("只有一个参数!") + args.value(0));
        return true;
    }
    bool seen = false;
    bool valid = true;
    for (int i = 1; i < args.size(); ++i) {
        const QString argument = args.at(i).trimmed();
        if (argument.compare(switchName, Qt::CaseInsensitive) == 0) {
            seen = true;
            continue;
        }
        if (!seen || argument.isEmpty())
            continue;
        // The call stands left of && so that arrays after a bad one are still read and appended.
        valid = LoadDevicesJsonString(argument, devices) && valid;
    }
    // An empty array "[]", or a switch with nothing after it, still counts as a usable list and
    // gives false.
    return !(seen && valid);
}

bool KRelayCmdParser::findCmdLineSwitchArgs(int argc, char** argv, const QString& switchName,
                                            QList<DeviceBaseInfo>& devices)
{
    QStringList args;
    // A null argv leaves the list empty, which the other form answers with true.
    for (int i = 0; i < argc && argv; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return findCmdLineSwitchArgs(args, switchName, devices);
}

bool KRelayCmdParser::parseDeviceInfoText(const QString& text, int* modelId, QString* port)
{
    // "[modelid,port]"; the brackets may be missing. Without a "," or a
    // port, or with a model id that is no number, it names no device.
    QString inner = text.trimmed();
    inner.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const int comma = inner.indexOf(QLatin1Char(','));
    // A comma at position 0 leaves no model id, so it is refused like a missing one.
    if (comma <= 0)
        return false;
    bool ok = false;
    const int model = inner.left(comma).trimmed().toInt(&ok);
    const QString name = inner.mid(comma + 1).trimmed();
    if (!ok || model < 0 || name.isEmpty() || name.contains(QLatin1Char(',')))
        return false;
    // Written only after all checks, so a refused text leaves the outputs untouched; either
    // pointer may be null. "[12, COM3]" gives 12 and "COM3".
    if (modelId)
        *modelId = model;
    if (port)
        *port = name;
    return true;
}

} // namespace krelay
