/*
 * Makes a pair of source codes copyable although QObject disables copying, by carrying over just
 * the two ints.
 */
#include "SourceBackup.h"

namespace krelay {

SourceBackup::SourceBackup() = default;

SourceBackup::SourceBackup(int first, int second) : m_iFirst(first), m_iSecond(second)
{
}

// The copy starts without a parent, whatever parent the original has.
SourceBackup::SourceBackup(const SourceBackup& other) : QObject(nullptr), m_iFirst(other.m_iFirst), m_iSecond(other.m_iSecond)
{
}

SourceBackup& SourceBackup::operator=(const SourceBackup& other)
{
    if (this != &other) {
        m_iFirst = other.m_iFirst;
        m_iSecond = other.m_iSecond;
    }
    return *this;
}

SourceBackup::~SourceBackup() = default;

} // namespace krelay
