#pragma once

#include "statusmodel_export.h"

#include "DeviceScanCardBase.h"

#include <QMap>
#include <QObject>
#include <QString>

// The receiving-card type catalogue: one type per model id, loaded from a
// folder of XML files. The catalogue owns its cards: a card replaced by a
// later file, or by setMapDeviceScanCardBase, is deleted. Holders of map
// copies must not keep card pointers across a load.
class STATUSMODEL_EXPORT LoadDeviceScanCardXml : public QObject
{
    Q_OBJECT

public:
    LoadDeviceScanCardXml();
    ~LoadDeviceScanCardXml() override;

    // Adds every "*.xml" file (lower-case ending) of the folder, in name
    // order; a type with a model id already present replaces that entry.
    // Files that are not well-formed or hold no "CardBasicInformation" are
    // skipped with a warning. Works on absolute paths: the process's current
    // directory is untouched.
    void loadDevicesFromXML(QString folder);
    QMap<int, DeviceScanCardBase*> getMapDeviceScanCardBase() const { return m_cards; }
    // Takes the given cards over; held cards not among them are deleted.
    void setMapDeviceScanCardBase(QMap<int, DeviceScanCardBase*> map);
    void loadFileAsXML(QString) {}

private:
    LoadDeviceScanCardXml(const LoadDeviceScanCardXml&) = delete;
    LoadDeviceScanCardXml& operator=(const LoadDeviceScanCardXml&) = delete;

    QMap<int, DeviceScanCardBase*> m_cards;
};
