/*
 * Copies the record of a pending request field by field, so both records point to the same package
 * afterwards.
 */
#include "WndPackageBase.h"

WndPackageBase::WndPackageBase() = default;

WndPackageBase::WndPackageBase(int windowHandle, PackageBase* package)
    : m_package(package)
    , m_windowHandle(windowHandle)
{
}

// QObject cannot be copied, so the base starts fresh without a parent.
WndPackageBase::WndPackageBase(const WndPackageBase& other)
    : QObject(nullptr)
{
    *this = other;
}

WndPackageBase& WndPackageBase::operator=(const WndPackageBase& other)
{
    m_package = other.m_package;
    m_windowHandle = other.m_windowHandle;
    m_deadline = other.m_deadline;
    return *this;
}

WndPackageBase::~WndPackageBase() = default;
