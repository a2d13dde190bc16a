#include "ServerStub.h"

#include "SocketPackageData.h"
#include "TCPConnectionServer.h"

ServerStub::ServerStub(QObject* parent)
    : QObject(parent)
{
}

ServerStub::~ServerStub()
{
    TCPConnectionServer::getInstance();
    TCPConnectionServer::deleteInstance();
}

bool ServerStub::startServer()
{
    TCPConnectionServer* server = TCPConnectionServer::getInstance();
    connect(server, &TCPConnectionServer::notify_Pack, this, &ServerStub::slot_notifyPack, Qt::DirectConnection);
    return server->startServer();
}

void ServerStub::slot_notifyPack(SocketPackageData* record)
{
    const enum_socket_cmd_Type cmd = enum_socket_cmd_Type(record->OffsetCode);
    const QByteArray payload = record->PackageData;
    delete record;
    emit signal_notifyCmd(cmd, payload);
}

SocketPackageData ServerStub::answerRecord(enum_socket_cmd_Type answer, const QByteArray& payload,
                                           AnswerOutcome outcome)
{
    SocketPackageData record = SocketPackageData::forPayload(uchar(answer), payload);
    if (outcome == AnswerOutcome::Failed)
        record.PackageACK = FailedAnswerAck;
    return record;
}

void ServerStub::slot_readInfoResult(enum_socket_cmd_Type answer, QByteArray payload, AnswerOutcome outcome)
{
    SocketPackageData record = answerRecord(answer, payload, outcome);
    TCPConnectionServer::getInstance()->broadcastPack(&record);
}
