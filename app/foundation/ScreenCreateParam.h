#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

class CabinetData;

// What the operator chose for a new screen layout, handed from the dialog
// that collects it to the main window. A plain value; the cabinet types
// belong to the cabinet library and are never freed through it.
struct ScreenCreateParam
{
    // The folder, "/", the project name and ".srcx".
    QString projectFile;
    bool isOnline = false;
    // True when the cabinet types come from the manufacturer and type
    // selection, false when they come from the checked cabinet tree.
    bool isNormalMode = true;
    quint16 deviceModelId = 0;
    QList<CabinetData*> cabinetList;
    quint16 columnCount = 1;
    quint16 rowCount = 1;
    qint32 maxLoadWidth = 1920;
    qint32 maxLoadHeight = 1080;
    QString manufacturer;
    QString cabinetType;
    bool hasLineDirection = false;
    // Wiring pattern 0 to 7, -1 for none.
    qint32 lineDirection = -1;
};

Q_DECLARE_METATYPE(ScreenCreateParam)
