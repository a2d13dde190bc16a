/*
 * Keeps an output's own values together with three picture records that are created in the
 * constructor and deleted in the destructor. Assignment and setup() copy values into those records
 * rather than swapping pointers, so a pointer from a getter stays valid as long as this record
 * lives.
 */
#include "outputParas.h"

#include "MosaicParas.h"
#include "PipParas.h"
#include "ScalingParas.h"

namespace krelay {

outputParas::outputParas()
    : m_pMosaicParas(new MosaicParas), m_pScalingParas(new ScalingParas), m_pPipParas(new PipParas)
{
}

outputParas::outputParas(DeviceSendCardParas* owner)
    : ParasRecordBase(owner), m_pMosaicParas(new MosaicParas(owner)), m_pScalingParas(new ScalingParas(owner)),
      m_pPipParas(new PipParas(owner))
{
    m_pMosaicParas->setParent(this);
    m_pScalingParas->setParent(this);
    m_pPipParas->setParent(this);
}

outputParas::~outputParas()
{
    // Deleting a child here also takes it off this object's child list, so QObject's destructor
    // does not delete it again.
    delete m_pMosaicParas;
    m_pMosaicParas = nullptr;
    delete m_pScalingParas;
    m_pScalingParas = nullptr;
    delete m_pPipParas;
    m_pPipParas = nullptr;
}

outputParas& outputParas::operator=(const outputParas& other)
{
    if (this == &other)
        return *this;
    *m_pMosaicParas = *other.m_pMosaicParas;
    *m_pScalingParas = *other.m_pScalingParas;
    *m_pPipParas = *other.m_pPipParas;
    m_iPIPLayoutValue = other.m_iPIPLayoutValue;
    m_bShowPipParas = other.m_bShowPipParas;
    m_bSync = other.m_bSync;
    m_iHorOffset = other.m_iHorOffset;
    m_iVerOffset = other.m_iVerOffset;
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

void outputParas::setParentAll(QObject* parent)
{
    setParent(parent);
    m_pMosaicParas->setParent(this);
    m_pScalingParas->setParent(this);
    m_pPipParas->setParent(this);
}

namespace {

template <typename Record>
void takeValues(QObject* owner, Record* own)
{
    // The record's own picture can be a direct child too, so it has to be skipped; with several
    // loaded ones the last in the list wins.
    for (Record* loaded : owner->findChildren<Record*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (loaded == own)
            continue;
        *own = *loaded;
        // Detached at once because deleteLater() leaves the object alive until the event loop
        // runs, and a second setup() would otherwise find it again.
        loaded->setParent(nullptr);
        loaded->deleteLater();
    }
}

} // namespace

void outputParas::setup()
{
    takeValues(this, m_pMosaicParas);
    takeValues(this, m_pScalingParas);
    takeValues(this, m_pPipParas);
}

bool outputParas::isShowPipParas() const
{
    return m_pPipParas->m_bShowPipParas;
}

void outputParas::setShowPipParas(void* sender, bool show)
{
    // Both copies of the flag are written before the signals, so a slot that asks
    // isShowPipParas(), which reads the second picture's copy, gets the new value.
    m_bShowPipParas = show;
    m_pPipParas->m_bShowPipParas = show;
    emit m_pPipParas->sigParasChanged(m_pPipParas);
    if (sender == this)
        emit m_pPipParas->sigPIPParasChanged(this);
}

} // namespace krelay
