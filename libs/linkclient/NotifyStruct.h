#ifndef NOTIFYSTRUCT_H
#define NOTIFYSTRUCT_H

#include "linkclient_export.h"
#include "LinkMessageTypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class PackageBase;

// One queued message of the server proxy: an outgoing command (messageId,
// its text and the package it belongs to) or an incoming reply (notifyType
// and text). The record never owns the package it points to.
class LINKCLIENT_EXPORT NotifyStruct : public QObject
{
public:
    NotifyStruct();
    ~NotifyStruct() override;

    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    NotifyTypes notifyType() const { return m_notifyType; }
    void setNotifyType(NotifyTypes type) { m_notifyType = type; }
    MessageIDs messageId() const { return m_messageId; }
    void setMessageId(MessageIDs id) { m_messageId = id; }
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes) { m_bytes = bytes; }
    int spare() const { return m_spare; }
    void setSpare(int value) { m_spare = value; }
    PackageBase* package() const { return m_package; }
    void setPackage(PackageBase* package) { m_package = package; }

private:
    QString m_uuid;
    NotifyTypes m_notifyType = NotifyTypes::registerReply;
    MessageIDs m_messageId = MessageIDs::registerClient;
    QString m_text;
    QByteArray m_bytes;
    int m_spare = 0;
    PackageBase* m_package = nullptr;
};

#endif // NOTIFYSTRUCT_H
