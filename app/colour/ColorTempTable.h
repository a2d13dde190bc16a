#pragma once

#include <QObject>

class ColorTempSegmentList;

// The colour temperature table of the expert settings; it carries no data.
class ColorTempTable : public QObject
{
    Q_OBJECT

public:
    explicit ColorTempTable(QObject* parent = nullptr);
    ColorTempTable(const ColorTempTable& other);
    ColorTempTable& operator=(const ColorTempTable& other);
    ~ColorTempTable() override;

    ColorTempSegmentList* getColorTempSegmentList() const { return m_segments; }
    // Takes ownership; the old list goes unless it is the same.
    void setColorTempSegmentList(ColorTempSegmentList* segments);

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    ColorTempSegmentList* m_segments = nullptr;
};
