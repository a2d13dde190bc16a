#pragma once

#include <QObject>

// One seam segment of a zone: an edge (corner points excluded) or a corner
// point, a range of lamp-point indices along it and its brightness factor.
// The properties are the keys of the zone file. Type travels as its
// enumerator name: the object serializer writes the enumerations of nested
// records as numbers, and the zone file holds names ("RightTopPos"); a
// number is still read.
class SeamAdjustDataInLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Type READ typeName WRITE setTypeName)
    Q_PROPERTY(int StartIndex MEMBER StartIndex)
    Q_PROPERTY(int EndIndex MEMBER EndIndex)
    Q_PROPERTY(float AdjustValue MEMBER AdjustValue)

public:
    enum SeamType {
        LeftBorder = 0,
        TopBorder = 1,
        RightBorder = 2,
        BottomBorder = 3,
        LeftTopPos = 4,
        RightTopPos = 5,
        LeftBottomPos = 6,
        RightBottomPos = 7
    };
    Q_ENUM(SeamType)

    explicit SeamAdjustDataInLine(QObject* parent = nullptr);
    SeamAdjustDataInLine(SeamType type, int startIndex, int endIndex, float value);

    QString typeName() const;
    // An enumerator name or its number; anything else leaves the type as it is.
    void setTypeName(const QString& name);

    SeamType Type = LeftBorder;
    int StartIndex = 0;
    int EndIndex = 0;
    float AdjustValue = 0.0f;
};
