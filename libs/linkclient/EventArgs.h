#ifndef EVENTARGS_H
#define EVENTARGS_H

#include "linkclient_export.h"

#include <QMetaType>

// Record of the proxy's notifications that carry nothing but the fact.
class LINKCLIENT_EXPORT EventArgs
{
public:
    EventArgs();
    EventArgs(const EventArgs& other);
    EventArgs& operator=(const EventArgs& other);
    ~EventArgs();
};

Q_DECLARE_METATYPE(EventArgs*)

#endif // EVENTARGS_H
