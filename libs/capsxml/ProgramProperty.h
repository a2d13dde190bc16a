#pragma once

#include "capsxml_export.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Program information of a controller model. Content holds items separated
// by "|", each made of two fields separated by "#"; ContentPairs holds the
// well-formed items once the loader has split them.
class CAPSXML_EXPORT ProgramProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Content MEMBER Content)

public:
    ProgramProperty();
    ProgramProperty& operator=(const ProgramProperty& other);

    QString Content;
    QList<QPair<QString, QString>> ContentPairs;
};
