#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QString>

class RigBehaviourContext;

// What a device does beyond keeping bytes: actions a write triggers and
// values a read derives. One behaviour is keyed by the model kinds it belongs
// to, the device type and an address range; the rig calls it for every
// target of a request that touches the range, after a write has been stored
// and before a read answers.
class HALVRIG_EXPORT RigBehaviour
{
public:
    RigBehaviour(const QString& name, int modelKinds, int deviceType, quint32 first, quint32 last);
    virtual ~RigBehaviour();
    RigBehaviour(const RigBehaviour&) = delete;
    RigBehaviour& operator=(const RigBehaviour&) = delete;

    QString name() const { return m_name; }
    // modelKind is one RigModel::Kind; length 0 counts as 1.
    bool covers(int modelKind, int deviceType, quint32 address, int length) const;

    // True when the bytes of this write must not reach the target's RAM
    // (the behaviour keeps them itself in written()).
    virtual bool holdsWrite(RigBehaviourContext& context);
    virtual void written(RigBehaviourContext& context);
    virtual void reading(RigBehaviourContext& context, QByteArray& data);

private:
    QString m_name;
    int m_kinds = 0;
    int m_deviceType = 0;
    quint32 m_first = 0;
    quint32 m_last = 0;
};
