#include "ResultDataBase.h"

ResultDataBase::ResultDataBase()
    : QObject(nullptr)
{
}

ResultDataBase::ResultDataBase(const ResultDataBase& other)
    : QObject(nullptr)
    , m_resultType(other.m_resultType)
    , m_ackResult(other.m_ackResult)
    , m_commResult(other.m_commResult)
    , m_packageResult(other.m_packageResult)
    , m_isWrite(other.m_isWrite)
    , m_remark(other.m_remark)
{
}

ResultDataBase& ResultDataBase::operator=(const ResultDataBase& other)
{
    if (this != &other) {
        m_resultType = other.m_resultType;
        m_ackResult = other.m_ackResult;
        m_commResult = other.m_commResult;
        m_packageResult = other.m_packageResult;
        m_isWrite = other.m_isWrite;
        m_remark = other.m_remark;
    }
    return *this;
}

ResultDataBase::~ResultDataBase() = default;

void ResultDataBase::setResultType(const EResultType& type)
{
    m_resultType = type;
}

void ResultDataBase::setAckResult(const AckResults& ack)
{
    m_ackResult = ack;
    if (ack != 0)
        m_resultType = ResultAckFailed;
}

void ResultDataBase::setCommResult(const CommResults& comm)
{
    m_commResult = comm;
    if (comm != CommResults::ok)
        m_resultType = ResultCommFailed;
}

void ResultDataBase::setPackageResult(const PackageResults& package)
{
    m_packageResult = package;
    if (package != PackageResults::ok)
        m_resultType = ResultPackageFailed;
}

void ResultDataBase::setIsWrite(bool isWrite)
{
    m_isWrite = isWrite;
}

void ResultDataBase::setRemark(QObject* remark)
{
    m_remark = remark;
}
