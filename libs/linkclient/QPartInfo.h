#ifndef QPARTINFO_H
#define QPARTINFO_H

#include "linkclient_export.h"

#include <QObject>

// The window of one part of a split transfer: the caller sets partIndex,
// PackageBase::getPartInfo fills address halves and length.
class LINKCLIENT_EXPORT QPartInfo : public QObject
{
public:
    QPartInfo();
    ~QPartInfo() override;

    int partHighAddr() const { return m_partHighAddr; }
    void setPartHighAddr(int value) { m_partHighAddr = value; }
    int partIndex() const { return m_partIndex; }
    void setPartIndex(int value) { m_partIndex = value; }
    int partLowAddr() const { return m_partLowAddr; }
    void setPartLowAddr(int value) { m_partLowAddr = value; }
    int partLength() const { return m_partLength; }
    void setPartLength(int value) { m_partLength = value; }

private:
    int m_partHighAddr = 0;
    int m_partIndex = 0;
    int m_partLowAddr = 0;
    int m_partLength = 0;
};

#endif // QPARTINFO_H
