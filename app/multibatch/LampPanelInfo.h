#pragma once

#include <QObject>

// One area cell of the detail view, in scene pixels. The page that builds
// a grid owns its cells; the items showing them do not.
class LampPanelInfo : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    int getX() const { return x; }
    void setX(const int& value) { x = value; }
    int getY() const { return y; }
    void setY(const int& value) { y = value; }
    int getWidth() const { return width; }
    void setWidth(const int& value) { width = value; }
    int getHeight() const { return height; }
    void setHeight(const int& value) { height = value; }

    int width = 16;
    int height = 16;
    int x = 0;
    int y = 0;
};
