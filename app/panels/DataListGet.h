#pragma once

#include "DeviceSourceParam.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class DeviceCapability;

// The fixed choice lists of a sending device's input settings: video and
// audio sources, arrangements of a dual-link source, colour depths,
// resolutions and refresh rates, with the codes behind their names. Three
// lists follow the capability of the selected device. Held by value; GUI
// thread only.
class DataListGet : public QObject
{
    Q_OBJECT

public:
    DataListGet();
    // A copy has no parent and an empty current-source list.
    DataListGet(const DataListGet& other);
    DataListGet& operator=(const DataListGet& other);
    ~DataListGet() override;

    void setDeviceCapability(DeviceCapability* capability);
    DeviceCapability* getDeviceCapability() const { return m_capability; }

    QStringList getVideoSourceNames() const;
    QStringList getAudioSourceNames() const;
    QStringList getArrangementNames() const;
    QStringList getDataBitNames() const;
    QStringList getZeroOneNames() const;

    QMap<QString, enumVideoSource> getVideoSourceMap() const { return m_videoSourceMap; }
    QMap<QString, int> getAudioSourceMap() const { return m_audioSourceMap; }
    QMap<QString, int> getArrangementMap() const { return m_arrangementMap; }
    QMap<QString, int> getDataBitMap() const { return m_dataBitMap; }
    void setVideoSourceMap(const QMap<QString, enumVideoSource>& map) { m_videoSourceMap = map; }
    void setAudioSourceMap(const QMap<QString, int>& map) { m_audioSourceMap = map; }
    void setArrangementMap(const QMap<QString, int>& map) { m_arrangementMap = map; }
    void setDataBitMap(const QMap<QString, int>& map) { m_dataBitMap = map; }

    QStringList getVideoSourceList();
    QStringList getAudioSourceList();
    QStringList getArrangementList(const QString& sourceType);
    QStringList getDataBitList();
    QStringList getRefreshRateList();
    QStringList getResolutionList();
    QStringList getCurrentSourceList(const QString& source);

    // The first name, in key order, whose code is code; empty when none.
    static QString nameOfCode(const QMap<QString, int>& map, int code);
    static QString nameOfVideoSource(const QMap<QString, enumVideoSource>& map, int code);

signals:
    void signals_notifyVisivbleControl(bool visible);
    void signals_notifyVisivbleCurrentSource(bool visible);
    void signals_notifyEnabledDataBit(bool enabled);

private:
    void initVideoSourceMap();
    void initAudioSourceMap();
    void initArrangementMap();
    void initDataBitMap();
    void copyFrom(const DataListGet& other);

    DeviceCapability* m_capability = nullptr;
    QMap<QString, enumVideoSource> m_videoSourceMap;
    QMap<QString, int> m_audioSourceMap;
    QMap<QString, int> m_arrangementMap;
    QMap<QString, int> m_dataBitMap;
    QStringList m_videoSourceList;
    QStringList m_audioSourceList;
    QStringList m_arrangementList;
    QStringList m_dataBitList;
    QStringList m_refreshRateList;
    QStringList m_resolutionList;
    QStringList m_currentSourceList;
    QString m_separator = QStringLiteral("x");
};
