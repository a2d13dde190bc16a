#include "DataListGet.h"

#include "DeviceCapability.h"
#include "audioInputProperty.h"
#include "inputProperty.h"

namespace {

const int kVideoSourceCodes[] = {VideoSourceSDI, VideoSourceHDMI, VideoSourceDVI, VideoSourceDP,
                                 VideoSourceDualLinkDVI};
const int kArrangementCodes[] = {0, 1, 2, 3, 4, 5, 6, 255};
const int kDataBitCodes[] = {5, 120};
const int kRefreshRates[] = {24, 30, 48, 50, 60, 72, 75, 85, 100, 120};
const int kResolutions[][2] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 768},  {1280, 800},
                               {1280, 1024}, {1366, 768},  {1440, 900},  {1440, 1080}, {1600, 900},
                               {1600, 1200}, {1680, 1050}, {1728, 1296}, {1792, 1344}, {1920, 540},
                               {1920, 1080}, {1920, 1200}, {2048, 1152}, {2560, 1600}, {3840, 1080},
                               {3840, 2160}};

} // namespace

DataListGet::DataListGet()
    : QObject(nullptr)
{
    initVideoSourceMap();
    initAudioSourceMap();
    initArrangementMap();
    initDataBitMap();
}

DataListGet::DataListGet(const DataListGet& other)
    : QObject(nullptr)
{
    copyFrom(other);
}

DataListGet& DataListGet::operator=(const DataListGet& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

DataListGet::~DataListGet() = default;

void DataListGet::copyFrom(const DataListGet& other)
{
    m_capability = other.m_capability;
    m_videoSourceMap = other.m_videoSourceMap;
    m_audioSourceMap = other.m_audioSourceMap;
    m_arrangementMap = other.m_arrangementMap;
    m_dataBitMap = other.m_dataBitMap;
    m_videoSourceList = other.m_videoSourceList;
    m_audioSourceList = other.m_audioSourceList;
    m_arrangementList = other.m_arrangementList;
    m_dataBitList = other.m_dataBitList;
    m_refreshRateList = other.m_refreshRateList;
    m_resolutionList = other.m_resolutionList;
}

void DataListGet::setDeviceCapability(DeviceCapability* capability)
{
    m_capability = capability;
}

QStringList DataListGet::getVideoSourceNames() const
{
    return {QStringLiteral("SDI"), QStringLiteral("HDMI"), QStringLiteral("DVI"), QStringLiteral("DP"),
            QStringLiteral("DualLinkDVI")};
}

QStringList DataListGet::getAudioSourceNames() const
{
    return {QStringLiteral("HDMI"), tr("外部音频")};
}

QStringList DataListGet::getArrangementNames() const
{
    return {QStringLiteral("2X2"), QStringLiteral("4X1"), QStringLiteral("1X4"), QStringLiteral("2X1"),
            QStringLiteral("1X2"), QStringLiteral("1X3"), QStringLiteral("3X1"), QStringLiteral("unknow")};
}

QStringList DataListGet::getDataBitNames() const
{
    return {QStringLiteral("8"), QStringLiteral("12")};
}

QStringList DataListGet::getZeroOneNames() const
{
    return {QStringLiteral("0"), QStringLiteral("1")};
}

void DataListGet::initVideoSourceMap()
{
    m_videoSourceMap.clear();
    const QStringList names = getVideoSourceNames();
    for (int i = 0; i < names.size(); ++i)
        m_videoSourceMap.insert(names.at(i), enumVideoSource(kVideoSourceCodes[i]));
}

void DataListGet::initAudioSourceMap()
{
    m_audioSourceMap.clear();
    const QStringList names = getAudioSourceNames();
    for (int i = 0; i < names.size(); ++i)
        m_audioSourceMap.insert(names.at(i), i);
}

void DataListGet::initArrangementMap()
{
    m_arrangementMap.clear();
    const QStringList names = getArrangementNames();
    for (int i = 0; i < names.size(); ++i)
        m_arrangementMap.insert(names.at(i), kArrangementCodes[i]);
}

void DataListGet::initDataBitMap()
{
    m_dataBitMap.clear();
    const QStringList names = getDataBitNames();
    for (int i = 0; i < names.size(); ++i)
        m_dataBitMap.insert(names.at(i), kDataBitCodes[i]);
}

QStringList DataListGet::getVideoSourceList()
{
    m_videoSourceList.clear();
    return m_videoSourceList;
}

QStringList DataListGet::getAudioSourceList()
{
    m_audioSourceList.clear();
    if (m_capability && m_capability->m_audioInputProperty && m_capability->m_audioInputProperty->HDMIAudio)
        m_audioSourceList.append(QStringLiteral("HDMI"));
    return m_audioSourceList;
}

QStringList DataListGet::getArrangementList(const QString& sourceType)
{
    Q_UNUSED(sourceType)
    m_arrangementList.clear();
    return m_arrangementList;
}

QStringList DataListGet::getDataBitList()
{
    m_dataBitList.clear();
    if (!m_capability || !m_capability->m_inputProperty)
        return m_dataBitList;
    const inputProperty* input = m_capability->m_inputProperty;
    if (input->Databit8) {
        m_dataBitList.append(QStringLiteral("8"));
        emit signals_notifyEnabledDataBit(input->Databit12);
    }
    if (input->Databit12) {
        m_dataBitList.append(QStringLiteral("12"));
        emit signals_notifyEnabledDataBit(true);
    }
    return m_dataBitList;
}

QStringList DataListGet::getRefreshRateList()
{
    m_refreshRateList.clear();
    for (int rate : kRefreshRates)
        m_refreshRateList.append(QString::number(rate));
    return m_refreshRateList;
}

QStringList DataListGet::getResolutionList()
{
    m_resolutionList.clear();
    for (const auto& size : kResolutions)
        m_resolutionList.append(QString::number(size[0]) + m_separator + QString::number(size[1]));
    return m_resolutionList;
}

QStringList DataListGet::getCurrentSourceList(const QString& source)
{
    m_currentSourceList.clear();
    if (!m_capability)
        return m_currentSourceList;
    m_currentSourceList.append(source);
    emit signals_notifyVisivbleCurrentSource(false);
    return m_currentSourceList;
}

QString DataListGet::nameOfCode(const QMap<QString, int>& map, int code)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == code)
            return it.key();
    }
    return QString();
}

QString DataListGet::nameOfVideoSource(const QMap<QString, enumVideoSource>& map, int code)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (int(it.value()) == code)
            return it.key();
    }
    return QString();
}
