/*
 * Carries one port name as a copyable value, with an empty name when default-constructed.
 */
#ifndef CONNECTEQUIPMENTEVENTARGS_H
#define CONNECTEQUIPMENTEVENTARGS_H

#include "linkclient_export.h"

#include <QMetaType>
#include <QString>

// The communication port a connect notification is about.
class LINKCLIENT_EXPORT ConnectEquipmentEventArgs
{
public:
    ConnectEquipmentEventArgs();
    explicit ConnectEquipmentEventArgs(const QString& portNam);
    ConnectEquipmentEventArgs(const ConnectEquipmentEventArgs& other);
    ConnectEquipmentEventArgs& operator=(const ConnectEquipmentEventArgs& other);
    ~ConnectEquipmentEventArgs();

    QString PortNam() const { return m_portNam; }
    void setPortNam(const QString& portNam) { m_portNam = portNam; }

private:
    QString m_portNam;
};

// Registers the pointer type, not the value: a QVariant made from it copies just the pointer, so
// the object must outlive its use there.
Q_DECLARE_METATYPE(ConnectEquipmentEventArgs*)

#endif // CONNECTEQUIPMENTEVENTARGS_H
