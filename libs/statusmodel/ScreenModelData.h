#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "ScreenUnitModelData.h"

#include <QList>
#include <QObject>

// All screens (owned).
class STATUSMODEL_EXPORT ScreenModelData : public QObject
{
    Q_OBJECT

public:
    ScreenModelData();
    ScreenModelData(const ScreenModelData& other);
    ~ScreenModelData() override;
    ScreenModelData& operator=(const ScreenModelData& other);


    QList<ScreenUnitModelData*> getListScreenUnitModelData() const { return m_screens; }
    // copy: hold copies, delete the given screens and empty the caller's list;
    // otherwise take the given screens over (those held before stay with the
    // caller).
    void setListScreenUnitModelData(QList<ScreenUnitModelData*>& list, bool copy);
    void deleteScreenUnitModelDataList();

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<ScreenUnitModelData*> m_screens;
};
