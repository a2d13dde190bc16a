#pragma once

#include "ParasRecordBase.h"

#include <QString>

// What the overview panel shows and the rename sends. Model name, port name
// and device number come from the owner.
class KRELAY_EXPORT propertyParas : public ParasRecordBase
{
    Q_OBJECT

public:
    propertyParas();
    explicit propertyParas(DeviceSendCardParas* owner);
    ~propertyParas() override;

    // The Name of the owner's device description; empty without one.
    QString getModelName() const;
    QString getCommPortName() const;
    // The owner's device id + 1; 0 without an owner.
    int getDeviceNumber() const;
    double getVersion() const;
    void setVersion(double version);
    QString getNewName() const { return m_strNewName; }
    void setNewName(const QString& name) { m_strNewName = name; }

private:
    double m_dVersion = 0.0;
    QString m_strNewName;
};
