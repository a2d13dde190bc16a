/*
 * Holds two OSD fields that the meta-object can read and write by name; a fresh record has count 0
 * and flag false.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// On-screen display functions of a video processor.
class CAPSXML_EXPORT Osdproperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OSDTotalCount MEMBER OSDTotalCount)
    Q_PROPERTY(bool IsSupportEditAgainOfText MEMBER IsSupportEditAgainOfText)

public:
    Osdproperty();
    Osdproperty& operator=(const Osdproperty& other);

    int  OSDTotalCount = 0;
    bool IsSupportEditAgainOfText = false;
};
