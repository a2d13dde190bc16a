#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// Data-line check of one colour group.
class STATUSMODEL_EXPORT OneGroupRGBStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsRedOk READ getBIsRedOk WRITE setBIsRedOk)
    Q_PROPERTY(bool IsGreenOk READ getBIsGreenOk WRITE setBIsGreenOk)
    Q_PROPERTY(bool IsBlueOk READ getBIsBlueOk WRITE setBIsBlueOk)
    Q_PROPERTY(bool IsVRedOk READ getBIsVRedOk WRITE setBIsVRedOk)

public:
    OneGroupRGBStatus();
    OneGroupRGBStatus(const OneGroupRGBStatus& other);
    ~OneGroupRGBStatus() override;
    OneGroupRGBStatus& operator=(const OneGroupRGBStatus& other);

    bool getBIsRedOk() const { return m_isRedOk; }
    void setBIsRedOk(bool value) { m_isRedOk = value; }
    bool getBIsGreenOk() const { return m_isGreenOk; }
    void setBIsGreenOk(bool value) { m_isGreenOk = value; }
    bool getBIsBlueOk() const { return m_isBlueOk; }
    void setBIsBlueOk(bool value) { m_isBlueOk = value; }
    bool getBIsVRedOk() const { return m_isVRedOk; }
    void setBIsVRedOk(bool value) { m_isVRedOk = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    bool m_isRedOk = false;
    bool m_isGreenOk = false;
    bool m_isBlueOk = false;
    bool m_isVRedOk = false;
};
