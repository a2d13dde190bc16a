#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QtGlobal>

// The eight properties and the area of one rectangle without an object
// around them: the form the keepers hold their rectangles in. An
// AdjustRectInfo is made from it only where a caller asks for objects.
struct AdjustRectData
{
    float AdjustValue = 1.0f;
    int Y = 0;
    int X = 0;
    int Width = 0;
    int Height = 0;
    bool IsUsed = false;
    bool IsReCalCul = false;
    QString SeamInfoStr;
    QRect area;

    // X, Y, Width and Height from the area; the working state at its defaults.
    static AdjustRectData fromArea(const QRect& area, float value)
    {
        AdjustRectData data;
        data.AdjustValue = value;
        data.X = area.left();
        data.Y = area.top();
        data.Width = area.width();
        data.Height = area.height();
        data.area = area;
        return data;
    }
};
Q_DECLARE_TYPEINFO(AdjustRectData, Q_MOVABLE_TYPE);

// One corrected rectangle of a cabinet's lamp points and its brightness
// factor. The area is held twice: as the properties (the keys of the keeper
// file) and as an inclusive QRect (right() and bottom() are the last lamp
// column and row), which the combining rules work on. setArea and
// setGeometry keep both forms in step. IsUsed, SeamInfoStr and IsReCalCul
// are working state of one write and are not read back from files.
class AdjustRectInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float AdjustValue MEMBER AdjustValue)
    Q_PROPERTY(int Y MEMBER Y)
    Q_PROPERTY(int X MEMBER X)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(bool IsUsed MEMBER IsUsed)
    Q_PROPERTY(QString SeamInfoStr MEMBER SeamInfoStr)
    Q_PROPERTY(bool IsReCalCul MEMBER IsReCalCul)

public:
    explicit AdjustRectInfo(QObject* parent = nullptr);
    AdjustRectInfo(const QRect& area, float value);
    AdjustRectInfo(const AdjustRectInfo& other);
    explicit AdjustRectInfo(const AdjustRectData& data);
    AdjustRectInfo& operator=(const AdjustRectInfo& other);

    // All eight properties and the area.
    AdjustRectData data() const;

    QRect getRect() const { return m_area; }
    // Sets the area and the four geometry properties from it.
    void setArea(const QRect& area);
    // Sets the four geometry properties and the area from them.
    void setGeometry(int x, int y, int width, int height);

    float AdjustValue = 1.0f;
    int Y = 0;
    int X = 0;
    int Width = 0;
    int Height = 0;
    bool IsUsed = false;
    QString SeamInfoStr;
    bool IsReCalCul = false;

private:
    QRect m_area;
};
