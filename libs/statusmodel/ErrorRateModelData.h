/*
 * Holds five separate error counters, a validity flag and a collect type, readable both through
 * typed accessors and by name through Qt's property system. The accessors store values as given
 * and do not touch one another's fields, so whoever fills in the counters must also set the
 * validity flag. A fresh record is invalid until then. The collect type is kept as a plain int,
 * and the enum accessors work on that same field.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QList>
#include <QObject>

// The five error counters of a card; -1 means not read. The list of
// repeated reads is no property: it is neither written nor copied.
class STATUSMODEL_EXPORT ErrorRateModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FirstErrorCount READ getFirstErrorCount WRITE setFirstErrorCount)
    Q_PROPERTY(int SecondErrorCount READ getSecondErrorCount WRITE setSecondErrorCount)
    Q_PROPERTY(int ThirdErrorCount READ getThirdErrorCount WRITE setThirdErrorCount)
    Q_PROPERTY(int FourthErrorCount READ getFourthErrorCount WRITE setFourthErrorCount)
    Q_PROPERTY(int FifthErrorCount READ getFifthErrorCount WRITE setFifthErrorCount)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    ErrorRateModelData();
    ErrorRateModelData(const ErrorRateModelData& other);
    ~ErrorRateModelData() override;
    ErrorRateModelData& operator=(const ErrorRateModelData& other);

    int getFirstErrorCount() const { return m_firstErrorCount; }
    void setFirstErrorCount(int value) { m_firstErrorCount = value; }
    int getSecondErrorCount() const { return m_secondErrorCount; }
    void setSecondErrorCount(int value) { m_secondErrorCount = value; }
    int getThirdErrorCount() const { return m_thirdErrorCount; }
    void setThirdErrorCount(int value) { m_thirdErrorCount = value; }
    int getFourthErrorCount() const { return m_fourthErrorCount; }
    void setFourthErrorCount(int value) { m_fourthErrorCount = value; }
    int getFifthErrorCount() const { return m_fifthErrorCount; }
    void setFifthErrorCount(int value) { m_fifthErrorCount = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // The cast does no range check: a number without an enumerator, stored through the int setter,
    // comes back unchanged.
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Returns a list of its own to the caller; changing it leaves the record as it is until
    // setErrorRateList stores it.
    QList<int> getErrorRateList() const { return m_errorRateList; }
    void setErrorRateList(const QList<int>& list) { m_errorRateList = list; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<int> m_errorRateList;
    // Test for -1 before doing arithmetic: adding up the five counters of a fresh record gives -5,
    // not 0.
    int m_firstErrorCount = -1;
    int m_secondErrorCount = -1;
    int m_thirdErrorCount = -1;
    int m_fourthErrorCount = -1;
    int m_fifthErrorCount = -1;
    // Not derived from the counters, so it stays false even after all five have been set.
    bool m_isValid = false;
    int m_collectType = collectErrorRate;
};
