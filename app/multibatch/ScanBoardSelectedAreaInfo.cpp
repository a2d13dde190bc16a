/*
 * Ties one selected area to a receiving-card record it owns, and converts its position and
 * rectangles to and from text for the Qt properties. The record exists from construction on, and
 * prepareForSave turns it into a named QObject child.
 */
#include "ScanBoardSelectedAreaInfo.h"

#include "BatchTextForms.h"
#include "ScanBoardRegionInfo.h"

const char* const ScanBoardSelectedAreaInfo::RegionObjectName = "ScanBoardRegionInfo_ScanBoardInfo";

ScanBoardSelectedAreaInfo::ScanBoardSelectedAreaInfo()
    : m_scanBoardInfo(new ScanBoardRegionInfo)
{
}

ScanBoardSelectedAreaInfo::~ScanBoardSelectedAreaInfo()
{
    // After prepareForSave the record is also a child of this object; deleting it here detaches
    // it, so QObject's destructor does not delete it again.
    delete m_scanBoardInfo;
}

// Copies the record's contents into the one already held, so the two areas do not come to share a
// pointer.
ScanBoardSelectedAreaInfo& ScanBoardSelectedAreaInfo::operator=(const ScanBoardSelectedAreaInfo& o)
{
    if (this != &o) {
        *m_scanBoardInfo = *o.m_scanBoardInfo;
        SelectedRectInSB = o.SelectedRectInSB;
        SelectedSbPosInScreen = o.SelectedSbPosInScreen;
        IsAreaApplied = o.IsAreaApplied;
        Column = o.Column;
        Row = o.Row;
    }
    return *this;
}

// Takes ownership: info must come from new and belong to no other area. A record set after
// prepareForSave gets its name and parent only when that is called again.
void ScanBoardSelectedAreaInfo::setScanBoardInfo(ScanBoardRegionInfo* info)
{
    if (!info || info == m_scanBoardInfo)
        return;
    delete m_scanBoardInfo;
    m_scanBoardInfo = info;
}

void ScanBoardSelectedAreaInfo::prepareForSave()
{
    m_scanBoardInfo->setObjectName(QLatin1String(RegionObjectName));
    m_scanBoardInfo->setParent(this);
}

QString ScanBoardSelectedAreaInfo::positionText() const
{
    return BatchTextForms::pointToText(SelectedSbPosInScreen);
}

void ScanBoardSelectedAreaInfo::setPositionText(const QString& text)
{
    SelectedSbPosInScreen = BatchTextForms::textToPoint(text);
}

QString ScanBoardSelectedAreaInfo::rectsText() const
{
    return BatchTextForms::rectsToText(SelectedRectInSB);
}

void ScanBoardSelectedAreaInfo::setRectsText(const QString& text)
{
    SelectedRectInSB = BatchTextForms::textToRects(text);
}

void* ScanBoardSelectedAreaInfo::operator new(std::size_t size)
{
    return AreaRecordPool::allocate(size);
}

void ScanBoardSelectedAreaInfo::operator delete(void* block, std::size_t size) noexcept
{
    AreaRecordPool::release(block, size);
}
