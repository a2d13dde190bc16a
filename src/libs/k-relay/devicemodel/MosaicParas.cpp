#include "MosaicParas.h"

namespace krelay {

MosaicParas::MosaicParas() = default;

MosaicParas::MosaicParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

MosaicParas::~MosaicParas() = default;

MosaicParas& MosaicParas::operator=(const MosaicParas& other)
{
    if (this == &other)
        return *this;
    m_iMosaicMode = other.m_iMosaicMode;
    m_iTotalWidth = other.m_iTotalWidth;
    m_iTotalHeight = other.m_iTotalHeight;
    m_iAreaWidth = other.m_iAreaWidth;
    m_iAreaHeight = other.m_iAreaHeight;
    m_iAreaOffsetX = other.m_iAreaOffsetX;
    m_iAreaOffsetY = other.m_iAreaOffsetY;
    return *this;
}

int MosaicParas::read(const int& field) const
{
    QReadLocker locker(m_pLock);
    return field;
}

void MosaicParas::write(int& field, int value)
{
    {
        QWriteLocker locker(m_pLock);
        field = value;
    }
    // Never with the lock held.
    emit sigParasChanged();
}

int MosaicParas::getMosaicMode() const { return read(m_iMosaicMode); }
void MosaicParas::setMosaicMode(int value) { write(m_iMosaicMode, value); }
int MosaicParas::getMosaicTotalWidth() const { return read(m_iTotalWidth); }
void MosaicParas::setMosaicTotalWidth(int value) { write(m_iTotalWidth, value); }
int MosaicParas::getMosaicTotalHeight() const { return read(m_iTotalHeight); }
void MosaicParas::setMosaicTotalHeight(int value) { write(m_iTotalHeight, value); }
int MosaicParas::getMosaicAreaWidth() const { return read(m_iAreaWidth); }
void MosaicParas::setMosaicAreaWidth(int value) { write(m_iAreaWidth, value); }
int MosaicParas::getMosaicAreaHeight() const { return read(m_iAreaHeight); }
void MosaicParas::setMosaicAreaHeight(int value) { write(m_iAreaHeight, value); }
int MosaicParas::getMosaicAreaOffsetX() const { return read(m_iAreaOffsetX); }
void MosaicParas::setMosaicAreaOffsetX(int value) { write(m_iAreaOffsetX, value); }
int MosaicParas::getMosaicAreaOffsetY() const { return read(m_iAreaOffsetY); }
void MosaicParas::setMosaicAreaOffsetY(int value) { write(m_iAreaOffsetY, value); }

} // namespace krelay
