/*
 * Stores ten independent settings: the constructor gives the defaults, the setters replace them
 * one at a time, and copyFrom() takes over another record's values through those setters. Nothing
 * is signalled or written to disk here.
 */
#include "PrestorePicture.h"

// The path starts as the text "N/A", so testing it for emptiness does not tell whether a picture
// was chosen.
PrestorePicture::PrestorePicture(QObject* parent)
    : QObject(parent)
    , m_solidifyParmTimeBase(62)
    , m_savePicTimeBase(154)
    , m_picPath(QStringLiteral("N/A"))
    , m_isOpenPic(false)
    , m_openTime(2)
    , m_preEffectSet(0)
    , m_preScreenSelect(1)
    , m_preCabinetSelect(1)
    , m_offlineDisplay(0)
    , m_noDviDisplay(0)
{
    setObjectName(QStringLiteral("PrestorePicture"));
}

PrestorePicture::~PrestorePicture() = default;

void PrestorePicture::setSolidifyParmTimeBase(int value)
{
    if (m_solidifyParmTimeBase != value)
        m_solidifyParmTimeBase = value;
}

void PrestorePicture::setSavePicTimeBase(int value)
{
    if (m_savePicTimeBase != value)
        m_savePicTimeBase = value;
}

// The path is stored as given, without a check that the file exists.
void PrestorePicture::setPicPath(const QString& value)
{
    if (m_picPath != value)
        m_picPath = value;
}

void PrestorePicture::setIsOpenPic(bool value)
{
    if (m_isOpenPic != value)
        m_isOpenPic = value;
}

void PrestorePicture::setOpenTime(int value)
{
    if (m_openTime != value)
        m_openTime = value;
}

void PrestorePicture::setPreEffectSet(int value)
{
    if (m_preEffectSet != value)
        m_preEffectSet = value;
}

void PrestorePicture::setPreScreenSelect(int value)
{
    if (m_preScreenSelect != value)
        m_preScreenSelect = value;
}

void PrestorePicture::setPreCabinetSelect(int value)
{
    if (m_preCabinetSelect != value)
        m_preCabinetSelect = value;
}

void PrestorePicture::setOfflineDisplay(int value)
{
    if (m_offlineDisplay != value)
        m_offlineDisplay = value;
}

void PrestorePicture::setNoDviDisplay(int value)
{
    if (m_noDviDisplay != value)
        m_noDviDisplay = value;
}

// A QObject cannot be copied, so the values are carried over one by one. Parent, object name and
// connections stay as they are. A setting added to the class needs its own line here, or copies
// will keep their old value.
void PrestorePicture::copyFrom(const PrestorePicture& other)
{
    setSolidifyParmTimeBase(other.getSolidifyParmTimeBase());
    setSavePicTimeBase(other.getSavePicTimeBase());
    setPicPath(other.getPicPath());
    setIsOpenPic(other.getIsOpenPic());
    setOpenTime(other.getOpenTime());
    setPreEffectSet(other.getPreEffectSet());
    setPreScreenSelect(other.getPreScreenSelect());
    setPreCabinetSelect(other.getPreCabinetSelect());
    setOfflineDisplay(other.getOfflineDisplay());
    setNoDviDisplay(other.getNoDviDisplay());
}
