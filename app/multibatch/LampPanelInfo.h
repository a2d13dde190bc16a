#pragma once

#include <QObject>

// One lamp-panel cell of a cabinet in the correction windows' screen view.
class LampPanelInfo : public QObject
{
    Q_OBJECT
public:
    int width = 16;
    int height = 16;
    int x = 0;
    int y = 0;
};
