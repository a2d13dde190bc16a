#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Splicing of the output: the whole spliced screen and the area this device shows.
class KRELAY_EXPORT MosaicParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int MosaicMode READ getMosaicMode WRITE setMosaicMode)
    Q_PROPERTY(int MosaicTotalWidth MEMBER m_iTotalWidth)
    Q_PROPERTY(int MosaicTotalHeight MEMBER m_iTotalHeight)
    Q_PROPERTY(int MosaicAreaWidth MEMBER m_iAreaWidth)
    Q_PROPERTY(int MosaicAreaHeight MEMBER m_iAreaHeight)
    Q_PROPERTY(int MosaicAreaOffsetX MEMBER m_iAreaOffsetX)
    Q_PROPERTY(int MosaicAreaOffsetY MEMBER m_iAreaOffsetY)

public:
    // Asks the owner device to take the record's mosaic values.
    void applyMosaicParas();
    MosaicParas();
    explicit MosaicParas(DeviceSendCardParas* owner);
    ~MosaicParas() override;
    MosaicParas& operator=(const MosaicParas& other);

    int getMosaicMode() const;
    void setMosaicMode(int value);
    int getMosaicTotalWidth() const;
    void setMosaicTotalWidth(int value);
    int getMosaicTotalHeight() const;
    void setMosaicTotalHeight(int value);
    int getMosaicAreaWidth() const;
    void setMosaicAreaWidth(int value);
    int getMosaicAreaHeight() const;
    void setMosaicAreaHeight(int value);
    int getMosaicAreaOffsetX() const;
    void setMosaicAreaOffsetX(int value);
    int getMosaicAreaOffsetY() const;
    void setMosaicAreaOffsetY(int value);

signals:
    void sigParasChanged();

private:
    int read(const int& field) const;
    void write(int& field, int value);

    int m_iMosaicMode = 0;
    int m_iTotalWidth = 128;
    int m_iTotalHeight = 128;
    int m_iAreaWidth = 128;
    int m_iAreaHeight = 64;
    int m_iAreaOffsetX = 0;
    int m_iAreaOffsetY = 0;
};

} // namespace krelay
