/*
 * Prints the type name of each event the application object receives, then returns QApplication's
 * own handling of it.
 */
#include "MainApplication.h"

#include <QDebug>
#include <QEvent>
#include <QMetaEnum>

namespace krelay {

MainApplication::MainApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool MainApplication::event(QEvent* event)
{
    qDebug() << "event" << QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    return QApplication::event(event);
}

} // namespace krelay
