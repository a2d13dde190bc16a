#pragma once

#include "CabinetInfo.h"

#include <QList>
#include <QString>

// The records of a screen file apart from any scene: the screen record's
// number and name, and the cabinet records topmost first (owned).
struct ScreenFileDraft
{
    ScreenFileDraft() = default;
    ScreenFileDraft(const ScreenFileDraft&) = delete;
    ScreenFileDraft& operator=(const ScreenFileDraft&) = delete;
    ~ScreenFileDraft() { clear(); }

    void clear()
    {
        qDeleteAll(records);
        records.clear();
        screenIndex = 0;
        hasScreenIndex = false;
        screenName.clear();
    }

    // The values a record's copy and assignment leave at their defaults
    // (supply voltage, model id, port name); a file or a clone must keep them.
    static void copyUncopiedFields(CabinetInfo* to, const CabinetInfo* from)
    {
        to->setCabinetVoltage(from->getCabinetVoltage());
        to->setModelId(from->getModelId());
        to->setStrCommPortName(from->getStrCommPortName());
    }

    int screenIndex = 0;
    bool hasScreenIndex = false;
    QString screenName;
    QList<CabinetInfo*> records;
};
