#ifndef SPECIALPACKAGEREQUEST_H
#define SPECIALPACKAGEREQUEST_H

#include "linkclient_export.h"

#include <QObject>
#include <QString>

// Names a special packet mode of the communication server (an id), the
// time-out the server applies to it and an optional text. Belongs to its
// caller; the proxy never keeps it.
class LINKCLIENT_EXPORT SpecialPackageRequest : public QObject
{
public:
    SpecialPackageRequest();
    SpecialPackageRequest(int id, ushort timeOut);
    ~SpecialPackageRequest() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    ushort timeOut() const { return m_timeOut; }
    void setTimeOut(const ushort& timeOut) { m_timeOut = timeOut; }
    QString strData() const { return m_strData; }
    void setStrData(const QString& text) { m_strData = text; }

    // "id,timeOut,text"; with an empty text the form ends with its second comma.
    QString MakePackage() const;
    // Reads the form back; false (request unchanged) for fewer than three
    // pieces. The text is the third piece only, so one holding commas comes
    // back cut at its first comma.
    bool UnPackage(QString text);

private:
    int m_partCount = 3;
    int m_id = 0;
    ushort m_timeOut = 1000;
    QString m_strData;
};

#endif // SPECIALPACKAGEREQUEST_H
