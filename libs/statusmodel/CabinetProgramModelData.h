/*
 * Keeps the values of one program entry and offers them as Qt properties, so that code walking the
 * meta-object can read and write them by name. The kind is stored as a plain int; a second pair of
 * accessors converts the same field to and from the enum, so both pairs see each other's changes.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// One program entry of a card: its kind, version text and remark.
class STATUSMODEL_EXPORT CabinetProgramModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int VersionType READ getVersionType WRITE setVersionType)
    Q_PROPERTY(QString Frimware READ getStrFrimware WRITE setStrFrimware)
    Q_PROPERTY(QString Mark READ getStrMark WRITE setStrMark)

public:
    CabinetProgramModelData();
    CabinetProgramModelData(enum_dev_version_type type, QString firmware, QString mark);
    CabinetProgramModelData(const CabinetProgramModelData& other);
    ~CabinetProgramModelData() override;
    CabinetProgramModelData& operator=(const CabinetProgramModelData& other);

    int getVersionType() const { return m_versionType; }
    void setVersionType(int value) { m_versionType = value; }
    QString getStrFrimware() const { return m_frimware; }
    void setStrFrimware(const QString& value) { m_frimware = value; }
    QString getStrMark() const { return m_mark; }
    void setStrMark(const QString& value) { m_mark = value; }
    // The cast checks no range: a number written through the property may match no enumerator.
    enum_dev_version_type getStrName() const { return enum_dev_version_type(m_versionType); }
    void setStrName(const enum_dev_version_type& value) { setVersionType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Overwritten by the three-argument constructor; the default one leaves it.
    int m_versionType = devVersionNamed;
    QString m_frimware = QString();
    QString m_mark = QString();
};
