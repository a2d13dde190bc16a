#pragma once

#include <QObject>

// An empty record: the colour temperature table's fixed element.
class ColorTempSegmentList : public QObject
{
    Q_OBJECT

public:
    explicit ColorTempSegmentList(QObject* parent = nullptr);
    ColorTempSegmentList(const ColorTempSegmentList& other);
    ColorTempSegmentList& operator=(const ColorTempSegmentList& other);
    ~ColorTempSegmentList() override;
};
