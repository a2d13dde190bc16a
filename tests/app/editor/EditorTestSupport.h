#pragma once

// Shared fixture of the layout editor's tests: scenes with cabinets placed
// from records, device records of fake models, and snapshots of every
// cabinet record and every line for exact before/after compares.
//
//   editortest::loadModels(m_dir.path());               // once per test case
//   auto scene = editortest::makeScene();                // limit 2500
//   const DeviceBaseInfo device = editortest::device();  // COM3, index 0, 4 ports
//   editortest::placeRow(scene.get(), 3, QSize(100, 100), QPoint(0, 0), &device, 0);
//   const editortest::Snapshot before = editortest::snapshot(scene.get());
//   ...; scene->getUndoStack()->undo();
//   QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "LineControl.h"
#include "ScreenScene.h"
#include "StructCabinet.h"

#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QList>
#include <QMetaProperty>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace editortest {

// Model ids of the fake capability files.
constexpr int NetModel = 0x0101;     // 4 Ethernet ports, no rotation support
constexpr int CoaxialModel = 0x0102; // 2 coaxial ports
constexpr quint16 Unconnected = 0xFFFF;

// Writes the two fake models into `folder` and (re)creates the process's
// capability collection from it. Device names then read "model 0101" etc.
inline void loadModels(const QString& folder)
{
    struct Model
    {
        int id;
        int netPorts;
        int coaxialPorts;
    };
    const Model models[] = {{NetModel, 4, -1}, {CoaxialModel, -1, 2}};
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const Model& m : models) {
        QString send = QStringLiteral("  <SupportScreen>true</SupportScreen>\n");
        if (m.netPorts != -1)
            send += QStringLiteral("  <NetPortCount>%1</NetPortCount>\n").arg(m.netPorts);
        if (m.coaxialPorts != -1)
            send += QStringLiteral("  <CoaxialCount>%1</CoaxialCount>\n").arg(m.coaxialPorts);
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n"
                                           " <Version>4.4</Version>\n <Name>model %1</Name>\n"
                                           " <ModelID>%2</ModelID>\n <DeviceType>0</DeviceType>\n"
                                           " <sendProperty>\n%3 </sendProperty>\n</DeviceCapability>\n")
                                .arg(m.id, 4, 16, QLatin1Char('0'))
                                .arg(m.id)
                                .arg(send);
        QFile file(QDir(folder).filePath(QStringLiteral("model_%1.xml").arg(m.id, 4, 16, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(xml.toUtf8());
    }
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(folder);
}

// A new empty scene of screen `index` with the usual per-screen limit.
inline std::unique_ptr<ScreenScene> makeScene(quint8 index = 1, quint16 limit = 2500)
{
    auto scene = std::make_unique<ScreenScene>(index, QString());
    scene->setMaxCabinetNum(limit);
    return scene;
}

// A sending device on a communication port.
inline DeviceBaseInfo device(const QString& portName = QStringLiteral("COM3"), signed char index = 0,
                             int model = NetModel)
{
    DeviceBaseInfo d;
    d.setDevModelID(model);
    d.setCommPortName(portName);
    d.setDeviceID(index);
    d.setHasChildPort(true);
    return d;
}

// The port description the drawer hands to setCurrentPortInfo.
inline StructCabinet portRecord(const DeviceBaseInfo& d, int port)
{
    StructCabinet record;
    record.portName = d.getCommPortName();
    record.deviceType = d.getDevModelID();
    record.deviceIndex = d.getDeviceID();
    record.portIndex = port;
    record.onlineState = d.getDevOnlineState();
    return record;
}

// One cabinet record: position, size, and (with a device) its port and place
// in the port's chain. The caller owns it.
inline CabinetInfo* record(const QPoint& pos, const QSize& size, const DeviceBaseInfo* d = nullptr, int port = -1,
                           quint16 connect = Unconnected)
{
    auto* r = new CabinetInfo();
    r->setWidth(uint(size.width()));
    r->setHeight(uint(size.height()));
    r->setPositionX(double(pos.x()));
    r->setPositionY(double(pos.y()));
    r->setFactory(QStringLiteral("Maker"));
    r->setCabinetName(QStringLiteral("Type"));
    if (d) {
        r->setDeviceinfo(const_cast<DeviceBaseInfo*>(d));
        r->setUnPortID(static_cast<signed char>(port));
        r->setUnConnectID(connect);
    }
    return r;
}

// Places records the way a project load does (loadCabinets: no undo step,
// lines rebuilt from the chain positions; the first record ends topmost) and
// returns the new items in record order.
inline QList<CabinetControl*> place(ScreenScene* scene, const QList<CabinetInfo*>& records)
{
    scene->loadCabinets(records);
    qDeleteAll(records);
    return scene->getLoadedCabinets();
}

// A row of `count` cabinets from `origin` to the right; with a device they
// form one chain 0, 1, 2, ... on `port`.
inline QList<CabinetControl*> placeRow(ScreenScene* scene, int count, const QSize& size, const QPoint& origin,
                                       const DeviceBaseInfo* d = nullptr, int port = -1)
{
    QList<CabinetInfo*> records;
    for (int i = 0; i < count; ++i) {
        records << record(origin + QPoint(i * size.width(), 0), size, d, port,
                          d ? quint16(i) : Unconnected);
    }
    return place(scene, records);
}

// columns x rows unwired cabinets, row by row from `origin`.
inline QList<CabinetControl*> placeGrid(ScreenScene* scene, int columns, int rows, const QSize& size,
                                        const QPoint& origin = QPoint(0, 0))
{
    QList<CabinetInfo*> records;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            records << record(origin + QPoint(c * size.width(), r * size.height()), size);
        }
    }
    return place(scene, records);
}

inline QList<LineControl*> lines(ScreenScene* scene)
{
    QList<LineControl*> result;
    const QList<QGraphicsItem*> all = scene->items();
    for (QGraphicsItem* item : all) {
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(item))
            result << line;
    }
    return result;
}

// Every declared property of a record and of its device record, by name.
inline QVariantMap properties(const CabinetInfo* r)
{
    QVariantMap values;
    const QMetaObject* meta = r->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        values.insert(QString::fromLatin1(p.name()), p.read(r));
    }
    const DeviceBaseInfo* d = r->getDeviceInfo();
    const QMetaObject* deviceMeta = d->metaObject();
    for (int i = deviceMeta->propertyOffset(); i < deviceMeta->propertyCount(); ++i) {
        const QMetaProperty p = deviceMeta->property(i);
        values.insert(QStringLiteral("DeviceBaseInfo.") + QString::fromLatin1(p.name()), p.read(d));
    }
    return values;
}

// The state of a scene that an edit and its undo must agree on: for every
// cabinet the scene ever placed (stable numbering), whether it is in the
// scene and all its record values; every line in the scene as the numbers of
// its start and end cabinet (-1 for none), sorted.
struct Snapshot
{
    QList<bool> inScene;
    QList<QVariantMap> cabinets;
    QList<QPair<int, int>> lines;
};

inline Snapshot snapshot(ScreenScene* scene)
{
    Snapshot s;
    const QList<QGraphicsItem*> all = scene->getCabinetItems();
    for (QGraphicsItem* item : all) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        s.inScene << (item->scene() == scene);
        s.cabinets << (cabinet ? properties(cabinet->getCabinetInfo()) : QVariantMap());
    }
    for (LineControl* line : lines(scene)) {
        s.lines << qMakePair(all.indexOf(line->getStartItem()), all.indexOf(line->getEndItem()));
    }
    std::sort(s.lines.begin(), s.lines.end());
    return s;
}

// The first difference between two snapshots in words; empty when equal.
inline QString difference(const Snapshot& a, const Snapshot& b)
{
    if (a.cabinets.size() != b.cabinets.size())
        return QStringLiteral("cabinet count %1 vs %2").arg(a.cabinets.size()).arg(b.cabinets.size());
    for (int i = 0; i < a.cabinets.size(); ++i) {
        if (a.inScene.at(i) != b.inScene.at(i))
            return QStringLiteral("cabinet %1 in scene: %2 vs %3").arg(i).arg(a.inScene.at(i)).arg(b.inScene.at(i));
        const QVariantMap& x = a.cabinets.at(i);
        const QVariantMap& y = b.cabinets.at(i);
        for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
            if (y.value(it.key()) != it.value())
                return QStringLiteral("cabinet %1 %2: %3 vs %4")
                    .arg(i)
                    .arg(it.key(), it.value().toString(), y.value(it.key()).toString());
        }
    }
    if (a.lines != b.lines) {
        QStringList left;
        QStringList right;
        for (const auto& l : a.lines)
            left << QStringLiteral("%1->%2").arg(l.first).arg(l.second);
        for (const auto& l : b.lines)
            right << QStringLiteral("%1->%2").arg(l.first).arg(l.second);
        return QStringLiteral("lines [%1] vs [%2]").arg(left.join(QLatin1Char(' ')), right.join(QLatin1Char(' ')));
    }
    return QString();
}

// A device support file whose device model turns its cabinets and, when
// given, whose receiving-card model takes quarter turns.
inline bool writeRotationSupport(const QString& path, int deviceModel, int scannerModel = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n"
                                  "<Devices_Surpport_Rotation><DeviceID>%1</DeviceID></Devices_Surpport_Rotation>\n")
                       .arg(deviceModel);
    if (scannerModel >= 0)
        text += QStringLiteral("<Scanner_Surpport_Rotation><DeviceID>%1</DeviceID></Scanner_Surpport_Rotation>\n")
                    .arg(scannerModel);
    text += QStringLiteral("</Root>\n");
    return file.write(text.toUtf8()) > 0;
}

} // namespace editortest
