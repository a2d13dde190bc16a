#pragma once

#include "PortRegion.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class CabinetData;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceCapability;

// Fills a new screen with a grid of identical cabinets in one step: records
// only (no scene), optionally chained port by port in one of the eight
// serpentine wiring orders and spread over the output ports of sending
// devices. The grid's top-left corner is at scene point (500, 500).
//
// A build that cannot place every cabinet says so: impossible inputs are
// refused (false, lastError()), and cabinets that no port could take are
// counted in missingCabinetCount() instead of vanishing unnoticed.
class CabinetGridBuilder
{
    Q_DECLARE_TR_FUNCTIONS(CabinetGridBuilder)

public:
    // Takes a deep copy of every capability; later changes of the map do
    // not reach the builder.
    explicit CabinetGridBuilder(const QMap<int, DeviceCapability*>& capabilities);
    ~CabinetGridBuilder();
    CabinetGridBuilder(const CabinetGridBuilder&) = delete;
    CabinetGridBuilder& operator=(const CabinetGridBuilder&) = delete;

    // Appends rows x columns records in the cell order of the pattern (any
    // value outside 0..7 is placed like 0), the first cell's top-left corner
    // at (x0, y0). With numbering the chain positions run 0, 1, 2, ...; a
    // given device record is copied into every cabinet.
    void createCabinetGrid(const CabinetData* cabinet, int rows, int columns, signed char portId, bool numbering,
                           int pattern, int x0, int y0, DeviceBaseInfo* device, QList<CabinetInfo*>& cabinets);
    // Cabinets only, without port, chain position or device; appended
    // without emptying the list.
    bool buildUnwiredGrid(const CabinetData* cabinet, int columns, int rows, QList<CabinetInfo*>& cabinets);
    // Online design: spreads the grid over the known devices, matched by
    // device index. Sets *notEnoughDevices when the split needs more
    // devices than given (never resets it).
    bool buildGridForDevices(const CabinetData* cabinet, const QList<DeviceBaseInfo*>& devices, int coaxial,
                             int columns, int rows, int pattern, QList<CabinetInfo*>& cabinets,
                             bool* notEnoughDevices, int maxDeviceWidth, int maxDeviceHeight);
    // Offline design: spreads the grid over device records generated for
    // one model; the caller owns the records in generatedDevices.
    bool buildGridForModel(const CabinetData* cabinet, int modelId, int coaxial, int columns, int rows, int pattern,
                           QList<CabinetInfo*>& cabinets, QList<DeviceBaseInfo*>& generatedDevices,
                           int maxDeviceWidth, int maxDeviceHeight);
    // The splits: every port takes whole columns (planColumnPorts) or whole
    // rows (planRowPorts) of its device block. The generated device records
    // are appended to devices and belong to the caller.
    bool planColumnPorts(int modelId, int coaxial, int cabinetWidth, int cabinetHeight, int columns, int rows,
                         QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions, int maxDeviceWidth,
                         int maxDeviceHeight);
    bool planRowPorts(int modelId, int coaxial, int cabinetWidth, int cabinetHeight, int columns, int rows,
                      QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions, int maxDeviceWidth,
                      int maxDeviceHeight);
    void clearCapabilities();

    // Why the last refused operation failed; empty after a success.
    QString lastError() const;
    // Cabinets of the requested grid that the last split or build could not
    // place (a block needing more ports than its device has).
    int missingCabinetCount() const;

    // The cells (column, row) of a grid in the wiring order of a pattern;
    // empty for a value outside 0..7 or an empty grid.
    static QList<QPoint> cellOrder(int columns, int rows, int pattern);
    // "/Cabinets/<maker>_<type>_<width>x<height>.rcfgx".
    static QString cabinetConfigPath(const CabinetData* cabinet);

    // The scene coordinate of the grid's top-left corner on both axes.
    static const int kOrigin = 500;

private:
    bool plan(bool columnWise, int modelId, int coaxial, int cabinetWidth, int cabinetHeight, int columns, int rows,
              QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions, int maxDeviceWidth, int maxDeviceHeight);
    bool refuse(const QString& reason);

    QMap<int, DeviceCapability*>* m_capabilities = nullptr;
    QString m_lastError;
    int m_missing = 0;
};
