#pragma once

#include "hwbridge_export.h"

#include "SoftSpaceOperBase.h"

#include "Serializer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class NewSoftSpaceBasicOper;

// The software-space operator of the sectioned layout: the screen records
// are one JSON section (type "ScreenDataType", version "1001") of the
// sectioned container, every other section of the card is kept. The
// document is {"ScreenDataInSoftSpace":[{<12 properties>, "OnePortLoadInfo":
// [...], "CabinetInDevice":[...]}, ...]}, enumerations as numbers, a child
// array only where the screen has such records.
//
// Reports come from the container (it is the callback's sender).
class HWBRIDGE_EXPORT NewSoftSpaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT

public:
    static const QString ScreenSectionType;
    static const QString ScreenSectionVersion;

    explicit NewSoftSpaceOper(IPaxServerBaseProxy* proxy);
    ~NewSoftSpaceOper() override;

    void setDeviceInfo(DeviceBaseInfo* device) override;
    // The container's read chain: every section of the card is read.
    bool readScreenData(SoftSpaceResultCallback callback, void* context) override;
    // False while no setScreenDataList has succeeded on this operator.
    bool writeScreenData(SoftSpaceResultCallback callback, void* context) override;
    // False for a null or empty list, or when the section cannot be stored;
    // an earlier successful list then stays the one to write.
    bool setScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;
    // Replaces the list's content (without deleting what it held) with new
    // records parsed from the screen section, each cabinet's DevID set to
    // this operator's device index; cabinets without width or height are
    // dropped. False, with the list untouched, for a null list or when no
    // screen section is listed; true with an empty list when the section
    // holds no screen or no JSON.
    bool getScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;

    // True for at least four bytes beginning "KDSD".
    static bool isNewLayoutFlag(const QByteArray& bytes);
    // "ScreenDataInSoftSpace", "OnePortLoadInfo", "CabinetInDevice".
    static Serializer::ObjectFactory screenFactory();

    NewSoftSpaceBasicOper* container() const { return m_container.get(); }
    // The document the last successful setScreenDataList built.
    QByteArray screenJson() const { return m_json; }

private:
    std::unique_ptr<NewSoftSpaceBasicOper> m_container;
    std::unique_ptr<DeviceBaseInfo> m_device;
    QByteArray m_json;
    QByteArray m_sectionData;
    bool m_hasScreenSection = false;
};
