/*
 * Translates between socket records and engine commands in both directions. An incoming record is
 * checked and then either emitted as a command signal or refused to its sender alone; an answer is
 * framed by the same frameRecord() as a refusal, but broadcast. startServer() has to run before
 * any request arrives, since it makes the connection to the server's signal.
 */
#include "ServerStub.h"

#include "SocketPackageData.h"
#include "StatusHostLog.h"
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
    // The direct connection makes the slot run inside the server's emit, while the server still
    // knows whose frame it hands up. A queued call would come after that, and the refusal sent
    // through answerSender() would reach nobody.
    connect(server, &TCPConnectionServer::notify_Pack, this, &ServerStub::slot_notifyPack, Qt::DirectConnection);
    return server->startServer();
}

bool ServerStub::isRequestCommand(unsigned char code)
{
    return isSocketRequestCommand(code);
}

void ServerStub::slot_notifyPack(SocketPackageData* record)
{
    const unsigned char code = record->OffsetCode;
    const QByteArray payload = record->PackageData;
    // Code and payload were copied out above, so the record can go before either branch runs.
    delete record;
    if (!isRequestCommand(code)) {
        // Checked before the byte becomes a command: most bytes are no value
        // of the enumeration at all.
        qCWarning(lcStatusHost, "statushost: refusing a request with the unknown command %u", unsigned(code));
        SocketPackageData refusal = frameRecord(code, QByteArray(), AnswerOutcome::Failed);
        TCPConnectionServer::getInstance()->answerSender(&refusal);
        return;
    }
    emit signal_notifyCmd(enum_socket_cmd_Type(code), payload);
}

SocketPackageData ServerStub::frameRecord(unsigned char code, const QByteArray& payload, AnswerOutcome outcome)
{
    SocketPackageData record = SocketPackageData::forPayload(code, payload);
    if (outcome == AnswerOutcome::Failed)
        record.PackageACK = FailedAnswerAck;
    return record;
}

SocketPackageData ServerStub::answerRecord(enum_socket_cmd_Type answer, const QByteArray& payload,
                                           AnswerOutcome outcome)
{
    return frameRecord(uchar(answer), payload, outcome);
}

void ServerStub::slot_readInfoResult(enum_socket_cmd_Type answer, QByteArray payload, AnswerOutcome outcome)
{
    SocketPackageData record = answerRecord(answer, payload, outcome);
    TCPConnectionServer::getInstance()->broadcastPack(&record);
}
