#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MonitorConfigData;
class MonitorDataModel;
class ScreenUnitModelData;
class SendCardModelData;
class StatusModelDataSet;

// After a load the records read from a document are children of their
// owners in the object tree, not yet in the owners' typed members and lists.
// These steps move them there, one group at a time. Found objects are taken
// only when they are of the expected class: a document that puts another
// record under a known key gets nothing from it. Internal to the library.
class RecordRelinker
{
public:
    // Objects of class T named key anywhere below parent, in tree order.
    template <typename T>
    static QList<T*> find(const QObject* parent, const QString& key)
    {
        return parent->findChildren<T*>(key, Qt::FindChildrenRecursively);
    }

    // Into the loaded card values' own members: version with its entries,
    // the single values (last found wins), fans, power supplies and cables.
    // Without takeErrorRate the error counters are left as they are.
    static void valueSet(MonitorDataModel* values, bool takeErrorRate);
    // The card values found below the loaded set into the four slots of
    // target (the loaded set itself or another; a card not found leaves its
    // slot as it is). Without scannerErrorRate the receiving card's error
    // counters are not taken from the document.
    static void cabinetSet(const StatusModelDataSet* loaded, StatusModelDataSet* target, bool scannerErrorRate = true);
    // The loaded configuration's items, screens and cabinets into its own
    // members and lists.
    static void configuration(MonitorConfigData* config);
    // The loaded ports below root, each with its links and devices, into
    // the map of target (a later port of the same name wins).
    static void sendCards(const QObject* root, SendCardModelData* target);
};
