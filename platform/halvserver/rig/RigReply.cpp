/*
 * Translates result codes to texts and back, and formats a reply as one line of text. The tables
 * are indexed by code, so their order must follow the enums in the header.
 */
#include "RigReply.h"

#include "RigJson.h"

namespace {

const char* const commTexts[] = {"pending", "ok", "crcErr", "lengthErr", "portErr", "timeout",
                                 "codeErr", "forcedCancel"};
const char* const packLowTexts[] = {"ok", "fileErr", "memErr", "fileDeleteErr", "directoryCreateErr",
                                    "invalidPort", "parseFailure", "messageDisconnect", "forceCancel",
                                    "sendError", "parsePackAddrFailure"};
// Entry 0 stands for code 245, so code 247 reads entry 2, "fileNoExist".
const char* const packHighTexts[] = {"failure", "disConnect", "fileNoExist", "fileReadFailure",
                                     "fileCreatFailure", "fileWriteFailure", "deviceSpaceNoEnough",
                                     "cancelWait", "cancel", "abort", "timeOut"};

} // namespace

QString RigReply::commResultText(int value)
{
    if (value < 0 || value > 7)
        return QString();
    return QLatin1String(commTexts[value]);
}

QString RigReply::packResultText(int value)
{
    if (value >= 0 && value <= 10)
        return QLatin1String(packLowTexts[value]);
    if (value >= 245 && value <= 255)
        return QLatin1String(packHighTexts[value - 245]);
    return QString();
}

int RigReply::commResultFromText(const QString& text)
{
    for (int i = 0; i <= 7; ++i) {
        if (text == QLatin1String(commTexts[i]))
            return i;
    }
    // Numbers are taken up to 255, beyond the named codes, so a code without a text can still be
    // given.
    qint64 n = 0;
    if (RigJson::parseNumberText(text, &n) && n >= 0 && n <= 255)
        return int(n);
    return -1;
}

int RigReply::packResultFromText(const QString& text)
{
    // Jumps from 10 to 245 because the codes between have no text; packResultText returns an empty
    // string for them, and an empty input would otherwise match 11.
    for (int i = 0; i <= 255; i = (i == 10 ? 245 : i + 1)) {
        if (text == packResultText(i))
            return i;
    }
    qint64 n = 0;
    if (RigJson::parseNumberText(text, &n) && n >= 0 && n <= 255)
        return int(n);
    return -1;
}

QString RigReply::toString() const
{
    QString s = QStringLiteral("#%1 comm=%2 pack=%3 ack=%4 len=%5 count=%6")
                    .arg(serial)
                    .arg(commResult)
                    .arg(packResult)
                    .arg(ackCode)
                    .arg(replyLength)
                    .arg(dataLength);
    if (!data.isEmpty())
        s += QStringLiteral(" data=[%1]").arg(RigJson::spacedHex(data, 32));
    if (!filePath.isEmpty())
        s += QStringLiteral(" file=%1").arg(filePath);
    return s;
}
