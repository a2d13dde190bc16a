/*
 * Keeps one flag per front-panel function, readable and writable by name as a Qt property.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Front-panel display functions of a video processor.
class CAPSXML_EXPORT LCDProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool BrightnessAdjust MEMBER BrightnessAdjust)
    Q_PROPERTY(bool Lock MEMBER Lock)
    Q_PROPERTY(bool ReturnTime MEMBER ReturnTime)

public:
    LCDProperty();
    LCDProperty& operator=(const LCDProperty& other);

    // A function counts as missing until its flag is written.
    bool BrightnessAdjust = false;
    bool Lock = false;
    bool ReturnTime = false;
};
