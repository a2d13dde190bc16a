#ifndef LINKCLIENTLOG_H
#define LINKCLIENTLOG_H

#include <QLoggingCategory>

// The client library's one logging category: "tessmate.linkclient".
Q_DECLARE_LOGGING_CATEGORY(lcLinkClient)

#endif // LINKCLIENTLOG_H
