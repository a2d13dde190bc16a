/*
 * Holds one model id with a validity flag and a collect type, published as Qt properties so that
 * they can be reached by name through the meta-object. The collect type is kept as a plain int,
 * and the enum accessors work on that same field.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The model id a card reported.
class STATUSMODEL_EXPORT ModelIDModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int modelID READ getModelID WRITE setModelID)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    ModelIDModelData();
    ModelIDModelData(const ModelIDModelData& other);
    ~ModelIDModelData() override;
    ModelIDModelData& operator=(const ModelIDModelData& other);

    int getModelID() const { return m_modelID; }
    void setModelID(const int& value) { m_modelID = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // Cast without a range check, so callers must expect values that match no enumerator.
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_modelID = 0;
    // Starts false, which tells an id that was never set from a valid id of 0.
    bool m_isValid = false;
    int m_collectType = collectModelId;
};
