#pragma once

#include <QObject>

class CIEValue;

// The four primaries of one gamut: red, green, blue and white, under the
// object names "RLed", "GLed", "BLed" and "WLed".
class RGBCIE : public QObject
{
    Q_OBJECT

public:
    explicit RGBCIE(QObject* parent = nullptr);
    RGBCIE(const RGBCIE& other);
    RGBCIE& operator=(const RGBCIE& other);
    ~RGBCIE() override;

    bool operator==(const RGBCIE& other) const;
    bool operator!=(const RGBCIE& other) const { return !(*this == other); }

    CIEValue* getRLed() const { return m_red; }
    CIEValue* getGLed() const { return m_green; }
    CIEValue* getBLed() const { return m_blue; }
    CIEValue* getWLed() const { return m_white; }
    // Adopt the given value (it goes with this set); the old one is freed
    // unless it is the same object. Null is refused: a set always has four.
    void setRLed(CIEValue* value);
    void setGLed(CIEValue* value);
    void setBLed(CIEValue* value);
    void setWLed(CIEValue* value);

    // Makes this set a child of parent and its four values children of it,
    // so that the serializer writes them.
    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    void adopt(CIEValue*& slot, CIEValue* value, const char* name);

    CIEValue* m_red = nullptr;
    CIEValue* m_green = nullptr;
    CIEValue* m_blue = nullptr;
    CIEValue* m_white = nullptr;
};
