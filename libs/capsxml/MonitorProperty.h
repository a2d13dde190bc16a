/*
 * Keeps one flag per monitored quantity as a Qt property; both stay false until written.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// What a video processor can monitor.
class CAPSXML_EXPORT MonitorProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Temperature MEMBER Temperature)
    Q_PROPERTY(bool Voltage MEMBER Voltage)

public:
    MonitorProperty();
    MonitorProperty& operator=(const MonitorProperty& other);

    bool Temperature = false;
    bool Voltage = false;
};
