#pragma once

#include "CabinetKey.h"
#include "DrawCabinetInfo.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class DeviceBaseInfo;
class QImage;
class QPainter;

// Device -> output port -> the cabinets wired to it, in the order they were added.
using CabinetMap = QMap<DeviceBaseInfo*, QMap<int, QList<DrawCabinetInfo*>>>;

// Paints one screen of an exported picture: every wired cabinet in its
// device's colour with its labels, each port's chain (lines, arrowheads,
// start, end and middle markers, the port number) and the device legend.
// Never shown. It holds its maps only: the records and devices stay the
// caller's, so destroying it after painting leaves them all alive.
class DrawScreenInfo : public QWidget
{
    Q_OBJECT

public:
    explicit DrawScreenInfo(QWidget* parent = nullptr);
    ~DrawScreenInfo() override;

    void setCabinetMap(const CabinetMap& cabinetMap);
    const CabinetMap& cabinetMap() const { return m_cabinetMap; }
    // Extent of the drawn cabinets, less the frame margin, and their area.
    void getScreenArea(int& width, int& height, int& area, int& cabinetArea) const;
    void drawScreen(QPainter* painter, bool frontView, int scale);
    void drawCabinets(QPainter* painter, bool frontView);
    void addCabinetCenter(const QPointF& halfSize, const DrawCabinetInfo* cabinet, int x, int y,
                          const QRectF& rect, bool frontView);
    static void rotatePoint(QPointF& point, double angle, const QRectF& rect, bool frontView);
    void drawConnectLines(QPainter* painter);
    void drawConnectArrows(QPainter* painter);
    void drawChainPoints(QPainter* painter);
    void drawPortNumber(QPainter* painter);
    // The five labels of a cabinet, on the cabinet's fill over whatever lies there.
    void drawCabinetLabels(QPainter* painter, const DrawCabinetInfo& record, bool frontView);
    // Moves the painter to the cabinet's corner and turn: the cabinet's rectangle there.
    static QRectF placeCabinet(QPainter* painter, const DrawCabinetInfo& record, bool frontView);
    void drawDeviceLegend(QPainter* painter, const QImage& image, const CabinetMap& cabinetMap);

    // The arrowhead corners (M, A, B) on the line from `from` to `to`.
    static void arrowTriangle(const QPointF& from, const QPointF& to, QPointF* m, QPointF* a, QPointF* b);
    // The devices of a map by port name and index, so that the paint and
    // legend orders do not change from run to run.
    static QList<DeviceBaseInfo*> orderedDevices(const CabinetMap& cabinetMap);
    // Model name of a device id from the capability descriptions; empty when none.
    static QString modelName(int modelId);
    // The five labels of a cabinet: card, port, receiving card, angle, size.
    static QStringList cabinetLabels(const DrawCabinetInfo& cabinet);
    // The labels' font at a scale, and each label's baseline from the
    // cabinet's top: a label that would run into the chain's marker and port
    // number at the cabinet's centre goes below them, the next ones with it.
    static QFont labelFont(int scale);
    static QList<int> labelBaselines(const DrawCabinetInfo& cabinet, int scale);
    // The legend's font, its caption of a device, and the distance from one
    // entry to the next: room for the widest caption of `devices`.
    static QFont legendFont();
    static QString legendLabel(const DeviceBaseInfo* device);
    static int legendPitch(const QList<DeviceBaseInfo*>& devices, int width);
    // Legend rows for `devices` entries `pitch` apart in a picture `width` wide.
    static int legendRows(int devices, int width, int pitch = 200);
    const QMap<CabinetKey, QPointF>& centerMap() const { return m_centerMap; }
    int scale() const { return m_scale; }

private:
    CabinetMap m_cabinetMap;
    QMap<CabinetKey, QPointF> m_centerMap;
    int m_scale = 1;
    const int m_margin = 40;
};
