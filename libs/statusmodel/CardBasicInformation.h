/*
 * Keeps the identifying values and descriptive texts of a card type as Qt properties over plain
 * fields. DeviceScanCardBase owns one such record, hands out its pointer and overwrites its values
 * by assignment.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// The basic data of one receiving-card type.
class STATUSMODEL_EXPORT CardBasicInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ModelID READ getModelID WRITE setModelID)
    Q_PROPERTY(QString Name READ getName WRITE setName)
    Q_PROPERTY(QString LoadPixel READ getLoadPixel WRITE setLoadPixel)
    Q_PROPERTY(QString Remarks READ getRemarks WRITE setRemarks)

public:
    CardBasicInformation();
    CardBasicInformation(const CardBasicInformation& other);
    ~CardBasicInformation() override;
    // Copies the four values and leaves parent and object name alone, so a record that already
    // hangs in a tree stays there.
    CardBasicInformation& operator=(const CardBasicInformation& other);

    int getModelID() const { return m_modelID; }
    void setModelID(int value) { m_modelID = value; }
    QString getName() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    // Text, not a number: the setter stores it as given and checks no format.
    QString getLoadPixel() const { return m_loadPixel; }
    void setLoadPixel(const QString& value) { m_loadPixel = value; }
    QString getRemarks() const { return m_remarks; }
    void setRemarks(const QString& value) { m_remarks = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_modelID = 0;
    QString m_name = QString();
    QString m_loadPixel = QString();
    QString m_remarks = QString();
};
