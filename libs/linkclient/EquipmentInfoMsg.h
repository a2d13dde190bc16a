#ifndef EQUIPMENTINFOMSG_H
#define EQUIPMENTINFOMSG_H

#include "linkclient_export.h"

#include <QString>

// A port's equipment summary as a value, for users of the library that pass
// it on; the link itself keeps EquipmentInfo entries.
class LINKCLIENT_EXPORT EquipmentInfoMsg
{
public:
    EquipmentInfoMsg();
    EquipmentInfoMsg(const EquipmentInfoMsg& other);
    EquipmentInfoMsg& operator=(const EquipmentInfoMsg& other);
    ~EquipmentInfoMsg();

    QString commPort() const { return m_commPort; }
    void setCommPort(const QString& port) { m_commPort = port; }
    ushort moduleID() const { return m_moduleID; }
    void setModuleID(const ushort& moduleID) { m_moduleID = moduleID; }
    int equipTypeCount() const { return m_equipTypeCount; }
    void setEquipTypeCount(int count) { m_equipTypeCount = count; }
    QString firstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString& sn) { m_firstSenderSN = sn; }

private:
    QString m_commPort;
    ushort m_moduleID = 0;
    int m_equipTypeCount = 0;
    QString m_firstSenderSN;
};

#endif // EQUIPMENTINFOMSG_H
