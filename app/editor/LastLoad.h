#pragma once

#include <QList>
#include <QString>

class CabinetControl;
class QGraphicsItem;

// What the scene's last loads left: why the last screen file was refused,
// and the items the last load of records made.
struct LastLoad
{
    QString error;
    QList<CabinetControl*> cabinets; // created by the last loadCabinets
    QList<QGraphicsItem*> addedItems; // added by the last addCabinetInfos
};
