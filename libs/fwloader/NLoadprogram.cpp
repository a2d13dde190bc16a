#include "NLoadprogram.h"

#include "LoadProgramAccessor.h"

namespace Kv {
namespace Load {

NLoadprogram::NLoadprogram(IPaxServerBaseProxy* proxy) : QObject(), m_accessor(new LoadProgramAccessor(proxy, this))
{
    connect(m_accessor, &LoadProgramAccessor::signal_upDatePercent, this, &NLoadprogram::signal_upDatePercent);
    connect(m_accessor, &LoadProgramAccessor::signal_upDataResult, this, &NLoadprogram::signal_upDataResult);
}

NLoadprogram::~NLoadprogram() = default;

void NLoadprogram::setUpdataDevList(const QList<Kv::NCDEFINE::load_DeviceBase>& list)
{
    m_accessor->setUpdataDevList(list);
}

int NLoadprogram::update(const QString& dir)
{
    return m_accessor->update(dir);
}

int NLoadprogram::update(const QString& dir, const QList<Kv::NCDEFINE::enum_ProgramType>& types)
{
    return m_accessor->update(dir, types);
}

bool NLoadprogram::getFileInfo(const QString& dir, int& moduleId, QString& version)
{
    return m_accessor->getFileInfo(dir, moduleId, version);
}

void NLoadprogram::exitLoad(bool exit)
{
    m_accessor->exitLoad(exit);
}

Kv::NCDEFINE::en_load_Error_type NLoadprogram::lastResultCode() const
{
    return m_accessor->lastResultCode();
}

void NLoadprogram::slot_exitLoad(bool bexit)
{
    m_accessor->exitLoad(bexit);
}

} // namespace Load
} // namespace Kv
