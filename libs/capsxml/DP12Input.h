#pragma once

#include "capsxml_export.h"

#include <QObject>

// DisplayPort 1.2 inputs of a controller model; Type 1 makes them one source, 0 one source each.
class CAPSXML_EXPORT DP12Input : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(int Type MEMBER Type)
    Q_PROPERTY(int WidthStep MEMBER WidthStep)

public:
    DP12Input();
    DP12Input& operator=(const DP12Input& other);

    int Number = 0;
    int Type = 0;
    int WidthStep = 1;
};
