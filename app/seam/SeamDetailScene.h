#pragma once

#include <QGraphicsScene>

// The scene of the lamp-point detail panel (dark background, no items).
class SeamDetailScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit SeamDetailScene(QObject* parent = nullptr);
};
