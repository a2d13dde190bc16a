#ifndef EQUIPMENTINFO_H
#define EQUIPMENTINFO_H

#include "linkclient_export.h"

#include <QString>

// One entry of the proxy's equipment table: what the communication server
// knows of the controllers on one communication port. The table and every
// copy of it share the entry; a refill makes new entries.
class LINKCLIENT_EXPORT EquipmentInfo
{
public:
    EquipmentInfo();
    EquipmentInfo(const EquipmentInfo& other);
    EquipmentInfo& operator=(const EquipmentInfo& other);
    ~EquipmentInfo();

    ushort moduleID() const { return m_moduleID; }
    void setModuleID(const ushort& moduleID) { m_moduleID = moduleID; }
    int equipTypeCount() const { return m_equipTypeCount; }
    void setEquipTypeCount(int count) { m_equipTypeCount = count; }
    bool bEthenetController() const { return m_bEthenetController; }
    void setBEthenetController(bool on) { m_bEthenetController = on; }
    QString firstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString& sn) { m_firstSenderSN = sn; }
    uint maxCommuPackageSize() const { return m_maxCommuPackageSize; }
    void setMaxCommuPackageSize(const uint& size) { m_maxCommuPackageSize = size; }

private:
    ushort m_moduleID = 0xFFFF;
    int m_equipTypeCount = 0;
    bool m_bEthenetController = false;
    QString m_firstSenderSN;
    uint m_maxCommuPackageSize = 256;
};

#endif // EQUIPMENTINFO_H
