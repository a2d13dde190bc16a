#pragma once

#include "hwbridge_export.h"

#include "Serializer.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QObject;

// The object creators this library hands to the serialiser when it loads
// the device capability descriptions: element name -> a new, parentless
// capability record with its class's own defaults. Two names differ from
// their classes: "SelfTestScreen" creates SelfTestCfg and "SwitchEffect"
// creates ChannelSwitchEffect. The output, preset, window, OSD, effect type
// and HDBaseT groups have no creator here.
class HWBRIDGE_EXPORT DeviceCapabilityCreators
{
public:
    using Creator = std::function<QObject*()>;

    // The 26 entries in the order the loader adds them.
    static QList<QPair<QString, Creator>> entries();
    static Serializer::ObjectFactory factory();
};
