#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The fans of a cabinet: how many, and the divisor of a reading. The divisor
// is at least 1 (a fan reading is divided by it).
class STATUSMODEL_EXPORT FanConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FanCount READ getFanCount WRITE setFanCount)
    Q_PROPERTY(int PaulsNum READ getPaulsNum WRITE setPaulsNum)

public:
    FanConfigInfo();
    FanConfigInfo(const FanConfigInfo& other);
    ~FanConfigInfo() override;
    FanConfigInfo& operator=(const FanConfigInfo& other);

    unsigned char getFanCount() const { return m_fanCount; }
    void setFanCount(const unsigned char& value) { m_fanCount = value; }
    int getPaulsNum() const { return m_paulsNum; }
    void setPaulsNum(const int& value);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    unsigned char m_fanCount = 4;
    int m_paulsNum = 1;
};
