/*
 * Matches requests to a behaviour by kind, device type and address overlap; the hooks do nothing
 * by default, so a subclass overrides only those it needs.
 */
#include "RigBehaviour.h"

RigBehaviour::RigBehaviour(const QString& name, int modelKinds, int deviceType, quint32 first, quint32 last)
    : m_name(name), m_kinds(modelKinds), m_deviceType(deviceType), m_first(first), m_last(last)
{
}

RigBehaviour::~RigBehaviour() = default;

bool RigBehaviour::covers(int modelKind, int deviceType, quint32 address, int length) const
{
    if (!(m_kinds & modelKind) || deviceType != m_deviceType)
        return false;
    // 64-bit sums keep a range that ends at 0xFFFFFFFF from wrapping to 0.
    const quint64 first = address;
    const quint64 last = first + quint64(qMax(1, length)) - 1;
    return last >= m_first && first <= m_last;
}

bool RigBehaviour::holdsWrite(RigBehaviourContext&)
{
    return false;
}

void RigBehaviour::written(RigBehaviourContext&)
{
}

void RigBehaviour::reading(RigBehaviourContext&, QByteArray&)
{
}
