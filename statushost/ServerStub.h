#pragma once

#include "AnswerOutcome.h"
#include "StatusModelEnums.h"

#include <QByteArray>
#include <QObject>

class SocketPackageData;

// Between the socket and the polling engine: every received frame becomes
// one command signal, every answer of the engine one frame to all clients.
// It owns the process-wide socket server.
class ServerStub : public QObject
{
    Q_OBJECT

public:
    explicit ServerStub(QObject* parent = nullptr);
    ~ServerStub() override;

    bool startServer();

    // The frame record of an answer; a failed command's answer carries
    // PackageACK FailedAnswerAck.
    static SocketPackageData answerRecord(enum_socket_cmd_Type answer, const QByteArray& payload,
                                          AnswerOutcome outcome);
    // Whether a request's command byte is a command that clients send:
    // 0 to 7 and 9 to 13. 8 and 14 are unused, 15 and 16 are answers only.
    static bool isRequestCommand(unsigned char code);

public slots:
    // Takes the record over (frees it). A command byte that is no request
    // command is refused: the sender alone gets a frame with that byte,
    // PackageACK FailedAnswerAck and no payload, and the engine nothing.
    void slot_notifyPack(SocketPackageData* record);
    void slot_readInfoResult(enum_socket_cmd_Type answer, QByteArray payload, AnswerOutcome outcome);

signals:
    void signal_notifyCmd(enum_socket_cmd_Type cmd, QByteArray payload);

private:
    static SocketPackageData frameRecord(unsigned char code, const QByteArray& payload, AnswerOutcome outcome);
};
