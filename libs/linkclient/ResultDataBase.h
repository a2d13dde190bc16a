#ifndef RESULTDATABASE_H
#define RESULTDATABASE_H

#include "linkclient_export.h"

#include "PackageEnums.h"

#include <QObject>

// Kind of an operation's result. A failed request starts as
// ResultRequestFailed; applying the package's three results replaces it.
enum EResultType : int {
    ResultSuccess = 0,
    ResultAckFailed = 1,
    ResultCommFailed = 2,
    ResultPackageFailed = 3,
    ResultParseFailed = 4,
    ResultRequestFailed = 6
};

// The end of an operation as the user interface sees it. The setters of the
// three package results also set the kind when the value means a failure,
// so applying ack, comm and package in this order leaves the most specific
// failure.
class LINKCLIENT_EXPORT ResultDataBase : public QObject
{
    Q_OBJECT

public:
    ResultDataBase();
    ResultDataBase(const ResultDataBase& other);
    ResultDataBase& operator=(const ResultDataBase& other);
    ~ResultDataBase() override;

    EResultType resultType() const { return m_resultType; }
    AckResults ackResult() const { return m_ackResult; }
    CommResults commResult() const { return m_commResult; }
    PackageResults packageResult() const { return m_packageResult; }
    bool isWrite() const { return m_isWrite; }
    // Attached by a caller; not owned.
    QObject* remark() const { return m_remark; }

    void setResultType(const EResultType& type);
    // Non-zero: the kind becomes ResultAckFailed.
    void setAckResult(const AckResults& ack);
    // Anything but ok: the kind becomes ResultCommFailed.
    void setCommResult(const CommResults& comm);
    // Non-zero: the kind becomes ResultPackageFailed.
    void setPackageResult(const PackageResults& package);
    void setIsWrite(bool isWrite);
    void setRemark(QObject* remark);

private:
    EResultType m_resultType = ResultSuccess;
    AckResults m_ackResult = 0;
    CommResults m_commResult = static_cast<CommResults>(0);
    PackageResults m_packageResult = PackageResults::ok;
    bool m_isWrite = false;
    QObject* m_remark = nullptr;
};

#endif // RESULTDATABASE_H
