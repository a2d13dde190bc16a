#pragma once

#include "ParasRecordBase.h"

#include <QMap>

namespace krelay {

class InputSourceParam;

// The inputs of a device: the selected source type and one record per input
// seen, which this record owns.
class KRELAY_EXPORT inputParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    // Apply operations: each asks the owner device to write or switch the input's EDID.
    void setEDID(int source);
    void switchEDID(int source);
    inputParas();
    explicit inputParas(DeviceSendCardParas* owner);
    ~inputParas() override;
    // Deep: new source records of this record replace its own.
    inputParas& operator=(const inputParas& other);
    void setParentAll(QObject* parent);
    // After a parameter-file read: the source records read as children join
    // the map under their SourceType.
    Q_INVOKABLE void setup();

    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int type) { m_iSourceType = type; }
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

    // A copy of the map (the pointers).
    QMap<int, InputSourceParam*> getInputSourceParamMap() const { return m_mapSource; }
    InputSourceParam* sourceParam(int sourceType) const { return m_mapSource.value(sourceType, nullptr); }
    // The record of sourceType, created with its defaults (and that source
    // type) when missing.
    InputSourceParam* sourceRecord(int sourceType);
    // Takes ownership; a record already under the key is deleted.
    void insertSourceParam(int sourceType, InputSourceParam* record);

private:
    void clearSources();

    bool m_bIsNeedToSend = false;
    int m_iSourceType = 16;
    QMap<int, InputSourceParam*> m_mapSource;
};

} // namespace krelay
