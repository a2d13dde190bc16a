#pragma once

#include "AreaRecordPool.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class ScanBoardRegionInfo;

// One selected area on one receiving card: the card, the rectangles in the
// card's own pixels and the card's position on the screen.
class ScanBoardSelectedAreaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedSbPosInScreen READ positionText WRITE setPositionText)
    Q_PROPERTY(QString SelectedRectInSB READ rectsText WRITE setRectsText)
    Q_PROPERTY(int Row MEMBER Row)
    Q_PROPERTY(int Column MEMBER Column)

public:
    // From the area record pool: a large page's refresh reads the records
    // in the order they were made.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    static const char* const RegionObjectName;

    ScanBoardSelectedAreaInfo();
    ~ScanBoardSelectedAreaInfo() override;
    ScanBoardSelectedAreaInfo& operator=(const ScanBoardSelectedAreaInfo& other);

    // Never null; owned.
    ScanBoardRegionInfo* getScanBoardInfo() const { return m_scanBoardInfo; }
    // Null is ignored; otherwise the held record is deleted and replaced.
    void setScanBoardInfo(ScanBoardRegionInfo* info);
    void prepareForSave();

    QString positionText() const;
    void setPositionText(const QString& text);
    QString rectsText() const;
    void setRectsText(const QString& text);

    QList<QRect> SelectedRectInSB;
    QPoint SelectedSbPosInScreen;
    bool IsAreaApplied = false;
    int Column = 0;
    int Row = 0;

private:
    ScanBoardRegionInfo* m_scanBoardInfo = nullptr;
};

static_assert(sizeof(ScanBoardSelectedAreaInfo) <= AreaRecordPool::BlockSize, "one record per pool block");
