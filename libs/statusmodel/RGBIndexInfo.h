#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The indices of the red, green, blue and virtual-red data lines; -1 unset.
class STATUSMODEL_EXPORT RGBIndexInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int getRIndex READ getRIndex WRITE setRIndex)
    Q_PROPERTY(int GIndex READ getGIndex WRITE setGIndex)
    Q_PROPERTY(int BIndex READ getBIndex WRITE setBIndex)
    Q_PROPERTY(int VRIndex READ getVRIndex WRITE setVRIndex)

public:
    RGBIndexInfo();
    RGBIndexInfo(const RGBIndexInfo& other);
    ~RGBIndexInfo() override;
    RGBIndexInfo& operator=(const RGBIndexInfo& other);

    int getRIndex() const { return m_rIndex; }
    void setRIndex(int value) { m_rIndex = value; }
    int getGIndex() const { return m_gIndex; }
    void setGIndex(int value) { m_gIndex = value; }
    int getBIndex() const { return m_bIndex; }
    void setBIndex(int value) { m_bIndex = value; }
    int getVRIndex() const { return m_vRIndex; }
    void setVRIndex(int value) { m_vRIndex = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_rIndex = -1;
    int m_gIndex = -1;
    int m_bIndex = -1;
    int m_vRIndex = -1;
};
