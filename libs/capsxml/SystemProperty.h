/*
 * Holds system options as booleans that start false and are reachable directly or by property
 * name. They are stored independently: LeftFirst3D can be true while Display3D is false, and a
 * reader that needs both has to test both. Writes are not announced, so observers must read the
 * fields again.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// System options of a video processor.
class CAPSXML_EXPORT SystemProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool GenLock MEMBER GenLock)
    Q_PROPERTY(bool SmartGrey MEMBER SmartGrey)
    Q_PROPERTY(bool DeInterlace MEMBER DeInterlace)
    Q_PROPERTY(bool Denoise3D MEMBER Denoise3D)
    Q_PROPERTY(bool ADCAuto MEMBER ADCAuto)
    Q_PROPERTY(bool VGAAuto MEMBER VGAAuto)
    Q_PROPERTY(bool Display3D MEMBER Display3D)
    Q_PROPERTY(bool LeftFirst3D MEMBER LeftFirst3D)
    Q_PROPERTY(bool ZeroFrameDelay MEMBER ZeroFrameDelay)
    Q_PROPERTY(bool MirrorMode MEMBER MirrorMode)

public:
    SystemProperty();
    SystemProperty& operator=(const SystemProperty& other);

    bool GenLock = false;
    bool SmartGrey = false;
    bool DeInterlace = false;
    bool Denoise3D = false;
    bool ADCAuto = false;
    bool VGAAuto = false;
    bool Display3D = false;
    bool LeftFirst3D = false;
    bool ZeroFrameDelay = false;
    bool MirrorMode = false;
};
