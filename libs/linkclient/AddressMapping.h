#ifndef ADDRESSMAPPING_H
#define ADDRESSMAPPING_H

#include "linkclient_export.h"

#include <QObject>

// Kept for its exported constructor; it carries nothing.
class LINKCLIENT_EXPORT AddressMapping : public QObject
{
public:
    AddressMapping();
    ~AddressMapping() override;
};

#endif // ADDRESSMAPPING_H
