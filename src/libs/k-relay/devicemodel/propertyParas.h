#pragma once

#include "ParasRecordBase.h"

#include <QList>

#include <QString>

namespace krelay {

// What the overview panel shows and the rename sends. Model name, port name
// and device number come from the owner.
class KRELAY_EXPORT propertyParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Asks the owner device to take the name set with setNewName.
    void applyNewName();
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
    // One program area of the device as the refresh read it.
    struct ProgramInfo
    {
        QString name;
        QString version;
        QString remark;
    };
    QList<ProgramInfo> getProgramInfos() const { return m_listProgramInfo; }
    void clearProgramInfos() { m_listProgramInfo.clear(); }
    void appendProgramInfo(const ProgramInfo& info) { m_listProgramInfo.append(info); }
    QString getNewName() const { return m_strNewName; }
    void setNewName(const QString& name) { m_strNewName = name; }

private:
    double m_dVersion = 0.0;
    QString m_strNewName;
    QList<ProgramInfo> m_listProgramInfo;
};

} // namespace krelay
