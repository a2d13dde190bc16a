/*
 * Pairs a rule type with a flag telling whether it is supported, both offered as Qt properties.
 * The type is stored as an int, and the enum accessors convert that same field.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// Whether a connection rule is supported.
class STATUSMODEL_EXPORT ConnectionRuleModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Support READ getBSupport WRITE setBSupport)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    ConnectionRuleModelData();
    ConnectionRuleModelData(const ConnectionRuleModelData& other);
    ~ConnectionRuleModelData() override;
    ConnectionRuleModelData& operator=(const ConnectionRuleModelData& other);

    bool getBSupport() const { return m_support; }
    void setBSupport(bool value) { m_support = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // The cast does not test whether the stored number is one of the enumerators.
    enum_collection getEType() const { return enum_collection(m_collectType); }
    void setEType(const enum_collection& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Starts as supported, so an unsupported rule has to be marked explicitly.
    bool m_support = true;
    int m_collectType = collectionRule;
};
