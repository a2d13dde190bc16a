#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>

// The format of one video input as the sending card reports it: how a 4K
// input is split, its refresh rate, bit depth and resolution, and (on cards
// that report one per input) the EDID size of each input.
class SourceFormatParam
{
public:
    // Split mode value of a card that reports one EDID size per input.
    static constexpr int SplitModePerInputEdid = 0xA8;
    // Bit depth codes of the card.
    static constexpr int BitDepth8 = 5;
    static constexpr int BitDepth12 = 0x78;
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

    SourceFormatParam() = default;
    SourceFormatParam(const SourceFormatParam& other);
    // Copies every value but merges the EDID sizes: inputs the other part
    // lacks keep their size here.
    SourceFormatParam& operator=(const SourceFormatParam& other);
    ~SourceFormatParam() = default;

    int getSplitMode() const { return m_splitMode; }
    void setSplitMode(int value) { m_splitMode = value; }
    int getRefreshRate() const { return m_refreshRate; }
    void setRefreshRate(int value) { m_refreshRate = value; }
    int getBitDepth() const { return m_bitDepth; }
    void setBitDepth(int value) { m_bitDepth = value; }
    int getWidth() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    const QList<QRect>& getSplitRegions() const { return m_splitRegions; }
    void setSplitRegions(const QList<QRect>& value) { m_splitRegions = value; }
    const QMap<int, QSize>& getEdidSizes() const { return m_edidSizes; }
    // Replaces the whole EDID table (no merge).
    void setEdidSizes(const QMap<int, QSize>& value) { m_edidSizes = value; }
    // The EDID size of one input; (-1, -1) when the input has none.
    QSize getEdidSize(int input) const { return m_edidSizes.value(input, QSize(-1, -1)); }
    void setEdidSize(int input, const QSize& size) { m_edidSizes.insert(input, size); }

private:
    int m_splitMode = 0;
    int m_refreshRate = 0;
    int m_bitDepth = 0;
    int m_width = DefaultWidth;
    int m_height = DefaultHeight;
    QList<QRect> m_splitRegions;
    QMap<int, QSize> m_edidSizes;
};
