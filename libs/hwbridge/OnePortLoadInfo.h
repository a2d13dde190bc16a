#pragma once

#include "hwbridge_export.h"

#include <QObject>

// The cabinets one output port drives, as a rectangle of the screen's
// regular cabinet grid. The properties are the JSON keys of the stored form;
// a value written through a property keeps only the low bits that fit its
// member. The rotation values and the spare byte are working members that
// are never stored; copies carry them along.
class HWBRIDGE_EXPORT OnePortLoadInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LineConnectType LineType READ getLineType WRITE setLineType)
    Q_PROPERTY(uint Port READ getPort WRITE setPort)
    Q_PROPERTY(uint StartCabCol READ getStartCabCol WRITE setStartCabCol)
    Q_PROPERTY(uint StartCabRow READ getStartCabRow WRITE setStartCabRow)
    Q_PROPERTY(uint EndCabCol READ getEndCabCol WRITE setEndCabCol)
    Q_PROPERTY(uint EndCabRow READ getEndCabRow WRITE setEndCabRow)

public:
    // Corner where the chain starts and the direction it runs in.
    enum LineConnectType : int {
        LeftTop_Horizontal = 0,
        LeftBottom_Horizontal = 1,
        RightTop_Horizontal = 2,
        RightBottom_Horizontal = 3,
        LeftTop_Vertical = 4,
        LeftBottom_Vertical = 5,
        RightTop_Vertical = 6,
        RightBottom_Vertical = 7
    };
    Q_ENUM(LineConnectType)

    OnePortLoadInfo();
    ~OnePortLoadInfo() override;

    // Every member, the working ones included; parent and object name stay.
    void copyFrom(const OnePortLoadInfo& other);

    LineConnectType getLineType() const { return m_lineType; }
    void setLineType(LineConnectType type);
    uint getPort() const { return m_port; }
    void setPort(uint port);
    uint getStartCabCol() const { return m_startCabCol; }
    void setStartCabCol(uint column);
    uint getStartCabRow() const { return m_startCabRow; }
    void setStartCabRow(uint row);
    uint getEndCabCol() const { return m_endCabCol; }
    void setEndCabCol(uint column);
    uint getEndCabRow() const { return m_endCabRow; }
    void setEndCabRow(uint row);

    double getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(double angle) { m_rotationAngle = angle; }
    double getRotationCenterX() const { return m_rotationCenterX; }
    void setRotationCenterX(double x) { m_rotationCenterX = x; }
    double getRotationCenterY() const { return m_rotationCenterY; }
    void setRotationCenterY(double y) { m_rotationCenterY = y; }
    unsigned char getSpareByte() const { return m_spareByte; }
    void setSpareByte(unsigned char value) { m_spareByte = value; }

private:
    LineConnectType m_lineType = LeftTop_Horizontal;
    quint8 m_port = 0;
    quint16 m_startCabCol = 0;
    quint16 m_startCabRow = 0;
    quint16 m_endCabCol = 0;
    quint16 m_endCabRow = 0;

    double m_rotationAngle = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    unsigned char m_spareByte = 0;
};
