/*
 * Holds three protocol flags, false until written; they are independent, so DMX and ArtNet may
 * both be true.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Control protocols a video processor accepts.
class CAPSXML_EXPORT protocolProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DMX MEMBER DMX)
    Q_PROPERTY(bool ArtNet MEMBER ArtNet)
    Q_PROPERTY(bool IPSetting MEMBER IPSetting)

public:
    protocolProperty();
    protocolProperty& operator=(const protocolProperty& other);

    bool DMX = false;
    bool ArtNet = false;
    bool IPSetting = false;
};
