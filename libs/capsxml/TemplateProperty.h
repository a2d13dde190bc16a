/*
 * Pairs a support flag with a number; the two are set separately, so Number may be non-zero while
 * IsSupport is false.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Template support of a video processor.
class CAPSXML_EXPORT TemplateProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupport MEMBER IsSupport)
    Q_PROPERTY(int Number MEMBER Number)

public:
    TemplateProperty();
    TemplateProperty& operator=(const TemplateProperty& other);

    bool IsSupport = false;
    int  Number = 0;
};
