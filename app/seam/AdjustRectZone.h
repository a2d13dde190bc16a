#pragma once

#include "SeamAdjustDataInLine.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class CabinetInfo;

// One adjust zone: a rectangle of lamp points of a cabinet (the whole
// cabinet, or one part after a split) with the seam values set on its
// edges and corners (adjust seams) and the segments now selected (target
// seams). The zone owns both lists and its own copy of the cabinet record.
class AdjustRectZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString RectNum MEMBER RectNum)
    Q_PROPERTY(int YInCab MEMBER YInCab)
    Q_PROPERTY(int XInCab MEMBER XInCab)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)

public:
    AdjustRectZone();
    AdjustRectZone(CabinetInfo* cabinet, int xInCab, int yInCab, int width, int height, QString rectNum);
    ~AdjustRectZone() override;
    AdjustRectZone& operator=(const AdjustRectZone& other);

    CabinetInfo* getCabinetInfo() const { return m_cabinet; }
    void setCabinetInfo(const CabinetInfo* cabinet);
    QPoint getPosInScreen() const;
    QSize getSize() const { return QSize(Width, Height); }
    QString getRectNum() const { return RectNum; }
    int getXInCab() const { return XInCab; }
    int getYInCab() const { return YInCab; }
    int getWidth() const { return Width; }
    int getHeight() const { return Height; }

    QList<SeamAdjustDataInLine*> getAdjustSeamList() const { return m_adjustSeams; }
    QList<SeamAdjustDataInLine*> getTargetSeamList() const { return m_targetSeams; }
    void appendAdjustSeams(const QList<SeamAdjustDataInLine*>& seams);
    // Targets of part of an edge (the zone takes them over, no signal).
    void appendTargetSeams(const QList<SeamAdjustDataInLine*>& seams);

    // The last index of the whole edge (or 0 for a corner).
    int wholeEdgeEnd(SeamAdjustDataInLine::SeamType seam) const;

    bool setSeamTarget(SeamAdjustDataInLine::SeamType seam);
    bool cancelSeamTarget(SeamAdjustDataInLine::SeamType seam);
    bool applyValueToTargets(float value);
    void resetAdjustSeams(float value);
    bool clearTargetSeams();
    bool clearAdjustSeams();
    // Drops the adjust seams' lamp points that a target covers (the parts
    // outside the targets stay); the targets stay.
    void removeTargetAdjustSeams();
    // Names the adjust seams and adopts them and the cabinet record, so the
    // object serializer writes them as children.
    void prepareForSave();

    // Whether what the card holds on an edge or corner is known this
    // session (read back, or the card was not there to read).
    bool isHeldKnown(SeamAdjustDataInLine::SeamType seam) const { return m_heldKnown & (1u << seam); }
    void setHeldKnown(SeamAdjustDataInLine::SeamType seam) { m_heldKnown |= quint8(1u << seam); }

    QString RectNum;
    int YInCab = 0;
    int XInCab = 0;
    int Width = 0;
    int Height = 0;

signals:
    void signal_adjustDataChanged(QObject* sender);
    void signal_seamSetTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);
    void signal_seamCancelTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);

private:
    static QList<SeamAdjustDataInLine*> copySeams(const QList<SeamAdjustDataInLine*>& seams);

    QList<SeamAdjustDataInLine*> m_adjustSeams;
    QList<SeamAdjustDataInLine*> m_targetSeams;
    CabinetInfo* m_cabinet = nullptr;
    quint8 m_heldKnown = 0;
};
