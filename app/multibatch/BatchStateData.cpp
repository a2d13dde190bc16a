/*
 * Manages the measurement records a screen state owns through raw pointers and converts its size
 * and start point to and from text. Assignment makes deep copies, while setGunMPrecision takes
 * over the given objects themselves.
 */
#include "BatchStateData.h"

#include "BatchTextForms.h"
#include "GunMeasurementPrecision.h"

const char* const BatchStateData::MeasurementObjectName = "GunMeasurementPrecision_GunMPrecision";

BatchStateData::~BatchStateData()
{
    clearGunMPrecision();
}

BatchStateData& BatchStateData::operator=(const BatchStateData& o)
{
    // Without this test, clearing the own list below would delete the very records to be copied.
    if (this == &o)
        return *this;
    AllScreenSize = o.AllScreenSize;
    AllScreenStartPoint = o.AllScreenStartPoint;
    ScreenIndex = o.ScreenIndex;
    SelectHeight = o.SelectHeight;
    SelectWidth = o.SelectWidth;
    SerialPort = o.SerialPort;
    StartX = o.StartX;
    StartY = o.StartY;
    clearGunMPrecision();
    for (const GunMeasurementPrecision* g : o.GunMPrecision) {
        // Each state deletes its own records, so sharing pointers would delete them twice. The
        // copies have no parent until prepareForSave.
        auto* copy = new GunMeasurementPrecision;
        *copy = *g;
        GunMPrecision.append(copy);
    }
    return *this;
}

void BatchStateData::setGunMPrecision(const QList<GunMeasurementPrecision*>& list)
{
    if (list.isEmpty())
        return;
    // Records that are also in the new list must survive, as the list is stored right after.
    for (GunMeasurementPrecision* g : GunMPrecision)
        if (!list.contains(g))
            delete g;
    GunMPrecision = list;
}

void BatchStateData::clearGunMPrecision()
{
    qDeleteAll(GunMPrecision);
    GunMPrecision.clear();
}

void BatchStateData::prepareForSave()
{
    for (GunMeasurementPrecision* g : GunMPrecision) {
        g->setObjectName(QLatin1String(MeasurementObjectName));
        // Parenting causes no double deletion: the destructor deletes the records first, and each
        // then leaves its parent's child list.
        g->setParent(this);
    }
}

QString BatchStateData::sizeText() const
{
    return BatchTextForms::sizeToText(AllScreenSize);
}

void BatchStateData::setSizeText(const QString& text)
{
    AllScreenSize = BatchTextForms::textToSize(text);
}

QString BatchStateData::startText() const
{
    return BatchTextForms::pointToText(AllScreenStartPoint);
}

void BatchStateData::setStartText(const QString& text)
{
    AllScreenStartPoint = BatchTextForms::textToPoint(text);
}
