#pragma once

#include "RigReply.h"
#include "RigRequest.h"

#include <QString>

#include <memory>

class PackageBase;

// Package lines of the server link on the rig's side: a client's request
// line becomes the rig's request record, the rig's reply becomes the reply
// line the client's package class reads. Both directions go through the
// client library's own text form, so the server speaks exactly what the
// proxy writes and reads. Shared by the server program and the in-process
// test proxy.
class RigLineCodec
{
public:
    // A decoded request: the package it was read into (the reply line is
    // written from it, so every field travels back as it came) and the
    // rig's record of it.
    struct Request
    {
        std::shared_ptr<PackageBase> package;
        RigRequest rig;
        int messageId = 0;
    };

    // Copy-data ids 7-12 carry package lines; their replies are notify
    // types 11-16 in the same order. -1 for any other id.
    static bool isPackageMessage(int messageId);
    static int replyType(int messageId);

    // False (with the reason) for a line the package class refuses.
    static bool decodeRequest(int messageId, const QString& line, qint64 clientId, Request* out,
                              QString* error = nullptr);
    // The reply line carrying the request's serial number and fields with
    // the rig's results and data. A byte count the rig announces apart from
    // the bytes it carries (a scripted fault) is written as announced.
    static QString replyLine(const Request& request, const RigReply& reply);
    // For a line that does not decode: a reply of the message's class with
    // packResult parseFailure, carrying the line's serial number and what
    // base fields it has; empty when not even a serial number can be read.
    static QString failureLine(int messageId, const QString& line);

    // The client's half, for the test proxy: the request line of a package
    // and the copy-data id it travels with (empty text for a package of no
    // request class, or one the text form refuses), and a new reply package
    // of the notify type's class read from a reply line (never null).
    static QString requestLine(PackageBase* package, int* messageId);
    static PackageBase* replyPackage(int notifyType, const QString& line, bool* decoded = nullptr);
};
