#include "SeamDetailScene.h"

#include <QBrush>
#include <QColor>

SeamDetailScene::SeamDetailScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(QColor(69, 69, 69)));
}
