#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The load of one output port: pixels wired to it and pixels it can drive.
struct PortLoadData
{
    int load = 0;
    double capacity = 0.0;
};

// Per device key, one entry per output port, port 1 first.
using PortLoadMap = QMap<QString, QList<PortLoadData>>;
