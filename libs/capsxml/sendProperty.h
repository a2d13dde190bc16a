/*
 * Describes sending features, with the three port counts behind getters and setters and the rest
 * as plain fields. On the object's own thread, writing a count by property or setter runs its
 * slot, which updates the Enable flag before the call returns. The flags are public and can also
 * be written directly; such a value lasts until the next write of the count.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>
#include <QString>

// Output ports and sending features of a controller model. Each port count
// carries a flag telling whether the device has ports of that kind at all
// (a count of -1 means none); the flags follow every write of a count.
class CAPSXML_EXPORT sendProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportScreen MEMBER SupportScreen)
    Q_PROPERTY(int CoaxialCount READ getCoaxialCount WRITE setCoaxialCount NOTIFY CoaxialCountChanged)
    Q_PROPERTY(int FibreCount READ getFibreCount WRITE setFibreCount NOTIFY FibreCountChanged)
    Q_PROPERTY(int NetPortCount READ getNetCount WRITE setNetCount NOTIFY NetCountChanged)
    Q_PROPERTY(bool Rotate MEMBER Rotate)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(bool SendScreenAndSave MEMBER SendScreenAndSave)
    Q_PROPERTY(bool VideoSourceSync MEMBER VideoSourceSync)
    Q_PROPERTY(bool IsSupportDeviceSplice MEMBER IsSupportDeviceSplice)
    Q_PROPERTY(bool IsSupportTakeMode MEMBER IsSupportTakeMode)
    Q_PROPERTY(bool IsSupportInputSync MEMBER IsSupportInputSync)
    Q_PROPERTY(bool IsSupportLog MEMBER IsSupportLog)
    Q_PROPERTY(bool IsSupportOSD MEMBER IsSupportOSD)
    Q_PROPERTY(bool IsSupportTakeEffect MEMBER IsSupportTakeEffect)
    Q_PROPERTY(bool IsCutInputEffect MEMBER IsCutInputEffect)
    Q_PROPERTY(bool EnableFibre MEMBER EnableFibre)
    Q_PROPERTY(bool RealTime MEMBER RealTime)
    Q_PROPERTY(QString SupportTakeEffectType MEMBER SupportTakeEffectType)
    Q_PROPERTY(QString SupportInputEffectType MEMBER SupportInputEffectType)

public:
    sendProperty();
    // Copies both counts and flags and emits nothing, so objects watching the target's signals do
    // not learn of the change.
    sendProperty& operator=(const sendProperty& other);

    int getNetCount() const;
    int getCoaxialCount() const;
    int getFibreCount() const;
    void setNetCount(int count);
    void setCoaxialCount(int count);
    void setFibreCount(int count);

    bool    SupportScreen = false;
    bool    Rotate = false;
    int     Width = 0;
    int     Height = 0;
    bool    SendScreenAndSave = false;
    bool    VideoSourceSync = false;
    bool    IsSupportDeviceSplice = false;
    bool    IsSupportTakeMode = false;
    bool    IsSupportInputSync = false;
    bool    IsSupportLog = false;
    bool    IsSupportOSD = false;
    bool    IsSupportTakeEffect = false;
    bool    IsCutInputEffect = false;
    // Also a property of its own, unlike EnableNet and EnableCoaxial: writing EnableFibre after
    // FibreCount overrides the derived flag, while a value written before it is replaced.
    bool    EnableFibre = false;
    bool    RealTime = false;
    QString SupportTakeEffectType;
    QString SupportInputEffectType;

    // Derived from the count and not reachable by property name; false agrees with the starting
    // count of -1.
    bool EnableNet = false;
    bool EnableCoaxial = false;

signals:
    void NetCountChanged();
    void CoaxialCountChanged();
    void FibreCountChanged();

public slots:
    // The slots read the stored count, so calling one by hand just derives its flag again.
    void slotNetCount();
    void slotCoaxialCount();
    void slotFibreCount();

private:
    int m_netPortCount = -1;
    int m_coaxialCount = -1;
    int m_fibreCount = -1;
};
