#ifndef PACKAGEBASE_H
#define PACKAGEBASE_H

#include "linkclient_export.h"
#include "PackageEnums.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>

class QPartInfo;

// One hardware request: target device and register, the caller's tag and
// token, a process-wide serial number and, once answered, the results of the
// exchange. Callers connect CompleteRequestEvent, hand the package to the
// server proxy and receive a separate reply package in their slot, which
// they free with clear().
//
// A package starts "not answered": isPackageSuccess() is false until a reply
// line has been decoded into it (unPackageReply) or one of the three result
// setters has been called (a proxy or feature reporting an outcome itself).
// The stored results keep their initial values (comm ok, package ok, ack 0),
// so the request line still carries "ok,ok".
class LINKCLIENT_EXPORT PackageBase : public QObject
{
    Q_OBJECT

public:
    PackageBase();
    PackageBase(QString portName, unsigned char ackCode, unsigned char scrAddr, unsigned char desAddr,
                unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                unsigned short highAddr, unsigned short lowAddr, PackTypes packageType,
                unsigned char reserved2, int timeout, QString tag, CommResults commResult);
    // Copies every field, serial number, token and answered state included;
    // no number is drawn and signal connections stay behind.
    PackageBase(const PackageBase& other);
    PackageBase& operator=(const PackageBase& other);
    ~PackageBase() override;

    unsigned int getAckCode() const { return ackCode; }
    void setAckCode(unsigned int value);
    CommResults getCommResult() const { return commResult; }
    void setCommResult(CommResults value);
    int getCurPartIndex() const { return curPartIndex; }
    void setCurPartIndex(int value) { curPartIndex = value; }
    unsigned short getDesAddr() const { return desAddr; }
    void setDesAddr(char value);
    int getDeviceType() const { return deviceType; }
    void setDeviceType(int value) { deviceType = value; }
    unsigned short getHighAddr() const { return highAddr; }
    void setHighAddr(unsigned short value) { highAddr = value; }
    unsigned short getLowAddr() const { return lowAddr; }
    void setLowAddr(unsigned short value) { lowAddr = value; }
    int getMaxPartSize() const { return maxPartSize; }
    void setMaxPartSize(int value) { maxPartSize = value; }
    PackageResults getPackResult() const { return packResult; }
    PackageResults getPackageResults() const { return packResult; }
    void setPackResult(PackageResults value);
    void setPackageResults(const PackageResults& value);
    PackTypes getPackageType() const { return packageType; }
    void setPackageType(const PackTypes& value) { packageType = value; }
    int getPartCount() const { return partCount; }
    void setPartCount(int value) { partCount = value; }
    unsigned char getPortAddr() const { return portAddr; }
    void setPortAddr(char value);
    QString getPortName() const { return portName; }
    void setPortName(QString value) { portName = value; }
    int getReserved2() const { return reserved2; }
    void setReserved2(int value) { reserved2 = value; }
    int getScanBoardAddr() const { return scanBoardAddr; }
    void setScanBoardAddr(int value) { scanBoardAddr = value; }
    void SetScanBoardAddr(char value);
    unsigned char getScrAddr() const { return scrAddr; }
    void setScrAddr(char value);
    int getSerialNum() const { return serialNum; }
    void setSerialNum(int value) { serialNum = value; }
    QString getTag() const { return tag; }
    void setTag(const QString& value) { tag = value; }
    void* getUserToken() const { return userToken; }
    void setUserToken(void* value) { userToken = value; }
    int getTimeout() const { return timeout; }
    void setTimeout(int value) { timeout = value; }

    // Number of data bytes the package moves (0 here; the request classes say).
    virtual int getPackageDataLength() const;

    // Byte form: numbers little-endian, texts as UTF-8 after their length.
    // The readers give 0 for every field past the end of the bytes, stop the
    // consumed count at the end and then return false (with a warning).
    // A request is always written with the class's fields in full.
    virtual QByteArray MackPackageRequest() const;
    virtual bool UnPackageRequest(QByteArray bytes, int position, int* consumed);
    // Full: the request bytes with marker 1, the three status bytes, then the
    // class's fields again; short: marker 0, serial number, status bytes and
    // the class's short fields. The first byte of `bytes` tells them apart.
    virtual QByteArray MackPackageReply(bool full) const;
    virtual bool UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full);
    // The fields a class adds to the base part, and their reader.
    virtual void AppendDataToPackage(bool full, QByteArray* bytes) const;
    virtual bool ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed);

    // True when a reply has been taken over and all three results are good.
    bool isPackageSuccess() const;
    bool isAnswered() const { return answered; }
    // Whether anyone will take the reply of a completion: the proxy frees a
    // reply that nobody receives.
    bool hasCompletionReceivers() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&PackageBase::CompleteRequestEvent));
    }

    // Disconnects both signals, then deletes the package. Null is ignored.
    static void clear(PackageBase* package);

    static QString GetCommResultsToStr(CommResults value);
    static QString GetPackageResultsToStr(PackageResults value);
    static CommResults GetCommResults(const QString& text);
    static PackageResults GetPackageResultsStr(const QString& text);

    // Part window of a split transfer: the caller sets the part index, this
    // fills address and length. False for a null record.
    bool getPartInfo(QPartInfo* info);
    int getPartInfo();
    bool partSendComplete(int partIndex) const;

    // The tag and file paths travel unescaped in the comma line; a text
    // holding "," or one of the port-name escapes would shift or alter the
    // fields the server reads, so the encoders refuse such packages.
    static bool isTextSafe(const QString& text);

    // Text form. The encoders return an empty text (and warn) for a package
    // they refuse; the decoders return false and leave the package unchanged
    // for a line with too few fields.
    QString makePackage() const;
    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackage(const QString& line);
    bool unPackageRequest(const QString& line);
    bool unPackageReply(const QString& line);

    // Sets the process-wide serial counter: the next value constructor takes
    // value + 1 (or 1 after 0x7FFFFFFF). For tests of the wrap rule.
    static void seedSerialCounter(int value);

    // A local file path as a package names it, resolved the way the
    // communication server (a sibling program) resolves it: a relative path
    // names a file beside the programs, never in the current folder. Empty
    // for a relative path while there is no application object.
    static QString localFilePath(const QString& path);

signals:
    void BeginRequestEvent(void* sender, PackageBase* package);
    void CompleteRequestEvent(void* sender, PackageBase* package);

protected:
    // Text fields each level adds to a request and to a reply line.
    static constexpr int kRequestFields = 15;
    static constexpr int kReplyFields = 16;

    // Per-level halves of the text form; every level calls its parent's
    // first. Writers return false for a package they refuse.
    bool writeRequestFields(QStringList& fields) const;
    bool writeReplyFields(QStringList& fields) const;
    void readBaseFields(const QStringList& fields);
    bool readRequestFields(const QStringList& fields);
    bool readReplyFields(const QStringList& fields);

    // Shared pieces of the line format.
    static QString escapePortName(const QString& name);
    static QString unescapePortName(const QString& text);
    static int fieldToInt(const QString& field);
    static unsigned int fieldToUInt(const QString& field);
    static qint64 fieldToInt64(const QString& field);
    static QString bytesToField(const QByteArray& bytes, qint64 count);
    // Splits a byte field; an empty field is the empty sequence.
    static QByteArray fieldToBytes(const QString& field);
    // Read and write kinds: "file" 1, "memData" 2, "data" otherwise.
    static QString kindText(int value);
    static QString joinFields(const QStringList& fields);
    static QStringList splitLine(const QString& line);
    // Number of parts of maxPartSize each that length bytes need.
    int partsFor(qint64 length) const;

    // Byte form of the read and write levels: the base part, then the
    // object's own fields (AppendDataToPackage / ParseDataFromPackage).
    QByteArray byteFormWithFields(QByteArray basePart, bool full) const;
    bool unPackageWithFields(bool reply, const QByteArray& bytes, int position, int* consumed, bool* full);

    void markAnswered() { answered = true; }
    // Marks a package its constructor had to refuse, without answering it.
    void markRefused(PackageResults result) { packResult = result; }

private:
    static int drawSerialNumber();

    unsigned int ackCode = 0;
    CommResults commResult = CommResults::ok;
    int curPartIndex = 0;
    unsigned short desAddr = 0;
    int deviceType = 0;
    unsigned short highAddr = 0;
    unsigned short lowAddr = 0;
    int maxPartSize = 2048;
    PackageResults packResult = PackageResults::ok;
    PackTypes packageType = PackTypes::read;
    int partCount = 0;
    unsigned char portAddr = 0;
    QString portName;
    int reserved2 = 0;
    int scanBoardAddr = 0;
    unsigned char scrAddr = 0;
    int serialNum = 0;
    QString tag;
    void* userToken = nullptr;
    int timeout = 3;
    bool answered = false;
    // Third status byte of a reply in the byte form; not copied.
    unsigned char replyByte = 0;
};

#endif // PACKAGEBASE_H
