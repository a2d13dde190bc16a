#pragma once

#include "k-relay_export.h"

#include <QObject>
#include <QReadWriteLock>

namespace krelay {

// The EDID timing of one input channel: active size, blanking, porches,
// sync widths, polarities and refresh rate. Always has its lock.
class KRELAY_EXPORT InputSourceEDIDParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ValHBlank MEMBER m_iValHBlank)
    Q_PROPERTY(int ValVBlank MEMBER m_iValVBlank)
    Q_PROPERTY(int ValWidth MEMBER m_iValWidth)
    Q_PROPERTY(int ValHeight MEMBER m_iValHeight)
    Q_PROPERTY(int ValRate READ rateProperty WRITE setRateProperty)
    Q_PROPERTY(int ValHFrontProch MEMBER m_iValHFrontProch)
    Q_PROPERTY(int ValHTotal MEMBER m_iValHTotal)
    Q_PROPERTY(int ValHSync MEMBER m_iValHSync)
    Q_PROPERTY(int ValVFrontProch MEMBER m_iValVFrontProch)
    Q_PROPERTY(int ValVTotal MEMBER m_iValVTotal)
    Q_PROPERTY(int ValVSync MEMBER m_iValVSync)
    Q_PROPERTY(bool HPolarity MEMBER m_bHPolarity)
    Q_PROPERTY(bool VPolarity MEMBER m_bVPolarity)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    InputSourceEDIDParam();
    ~InputSourceEDIDParam() override;
    // Copies every value except the two blankings (and whose they are),
    // which are the device's.
    InputSourceEDIDParam& operator=(const InputSourceEDIDParam& other);
    // Every value, the blankings included.
    void copyAllFrom(const InputSourceEDIDParam& other);

    int getValHBlank() const;
    int getValVBlank() const;
    int getValWidth() const;
    int getValHeight() const;
    // Rounded to the nearest int.
    int getValRate() const;
    double getValRateExact() const;
    int getValHFrontProch() const;
    int getValHTotal() const;
    int getValHSync() const;
    bool getHPolarity() const;
    int getValVFrontProch() const;
    int getValVTotal() const;
    int getValVSync() const;
    bool getVPolarity() const;
    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int type) { m_iSourceType = type; }

    void setValHBlank(int value);
    void setValVBlank(int value);
    void setValWidth(int value);
    void setValHeight(int value);
    void setValRate(double value);
    void setValHFrontProch(int value);
    void setValHTotal(int value);
    void setValHSync(int value);
    void setHPolarity(bool value);
    void setValVFrontProch(int value);
    void setValVTotal(int value);
    void setValVSync(int value);
    void setVPolarity(bool value);

    QReadWriteLock* getLock() const { return m_pLock; }

    // The record's members, for the codecs that fill it under one write lock.
    struct Timing
    {
        int hBlank = 0, vBlank = 0, width = 1920, height = 1080;
        double rate = 60.0;
        int hFrontPorch = 0, hTotal = 1920, hSync = 0;
        bool hPolarity = true;
        int vFrontPorch = 0, vTotal = 1080, vSync = 0;
        bool vPolarity = true;
        // The blankings are the operator's (the timing editor's), not the
        // device's: a write sends them instead of the ones it reads.
        bool ownBlanking = false;
    };
    Timing timing() const;
    void setTiming(const Timing& timing);

private:
    int rateProperty() const { return getValRate(); }
    void setRateProperty(int value) { m_dValRate = value; }

    int m_iValHBlank = 0;
    int m_iValVBlank = 0;
    int m_iValWidth = 1920;
    int m_iValHeight = 1080;
    double m_dValRate = 60.0;
    int m_iValHFrontProch = 0;
    int m_iValHTotal = 1920;
    int m_iValHSync = 0;
    bool m_bHPolarity = true;
    int m_iValVFrontProch = 0;
    int m_iValVTotal = 1080;
    int m_iValVSync = 0;
    bool m_bVPolarity = true;
    bool m_bOwnBlanking = false;
    int m_iSourceType = 16;
    QReadWriteLock* m_pLock;
};

} // namespace krelay
