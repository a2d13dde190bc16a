#pragma once

// Small fixture of the wiring and chain tests: a scene with cabinets placed
// through the scene's own add road, a current port, and a snapshot of every
// cabinet record (all declared properties, the device record's too) and of
// every line (start and end cabinet by placing index) for exact compares.

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"
#include "ScreenScene.h"
#include "StructCabinet.h"

#include <QMetaProperty>
#include <QStringList>
#include <QUndoStack>

#include <memory>

namespace wiringtest {

const QString kPortName = QStringLiteral("COM3");
const int kModel = 0x7302;

class SceneFixture
{
public:
    SceneFixture() : scene(new ScreenScene(0, QString())) {}

    // An unwired cabinet of w x h with its top-left corner at (x, y).
    CabinetControl* place(double x, double y, double w = 100, double h = 100)
    {
        auto* cabinet = new CabinetControl(0, nullptr);
        cabinet->setWidth(w);
        cabinet->setHeight(h);
        scene->placeCabinetItem(cabinet, int(x), int(y), false, false);
        cabinet->setPos(x, y); // fractional positions of the load tests
        cabinets.append(cabinet);
        return cabinet;
    }

    // cols x rows cabinets of w x h from (0, 0), row by row.
    void placeGrid(int cols, int rows, double w = 100, double h = 100)
    {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                place(c * w, r * h, w, h);
    }

    void usePort(int deviceIndex, int port, bool eightBit = true, int model = kModel,
                 const QString& portName = kPortName)
    {
        StructCabinet key;
        key.portName = portName;
        key.deviceIndex = deviceIndex;
        key.portIndex = port;
        key.deviceType = model;
        scene->setCurrentPortInfo(key, true);
        scene->getCurrentDevice()->setIsEnabled8BitLoad(eightBit);
    }

    void select(const QList<QGraphicsItem*>& items)
    {
        scene->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    QList<QGraphicsItem*> items(const QList<int>& indexes) const
    {
        QList<QGraphicsItem*> out;
        for (int i : indexes)
            out.append(cabinets.at(i));
        return out;
    }

    // Wires the given cabinets (all when empty) with a pattern on the
    // current port, as the pattern buttons do.
    void connect(LineConnectType pattern, const QList<int>& indexes = {})
    {
        select(indexes.isEmpty() ? allItems() : items(indexes));
        scene->setConnectLineType(pattern);
        scene->clearSelection();
    }

    QList<QGraphicsItem*> allItems() const
    {
        QList<QGraphicsItem*> out;
        for (CabinetControl* cabinet : cabinets)
            out.append(cabinet);
        return out;
    }

    int indexOf(QGraphicsItem* item) const { return cabinets.indexOf(qgraphicsitem_cast<CabinetControl*>(item)); }

    quint16 connectOf(int i) const { return cabinets.at(i)->getCabinetInfo()->getUnConnectID(); }
    int portOf(int i) const { return cabinets.at(i)->getCabinetInfo()->getUnPortID(); }

    LineControl* outLine(int i) const { return qgraphicsitem_cast<LineControl*>(cabinets.at(i)->getOutLineItem()); }
    LineControl* inLine(int i) const { return qgraphicsitem_cast<LineControl*>(cabinets.at(i)->getInLineItem()); }

    // The chain through cabinet i from its head, read from the lines, as
    // placing indexes; "!" marks a line whose ends disagree with the
    // cabinets' line pointers, "~" a ring.
    QList<int> chainThrough(int i) const
    {
        CabinetControl* head = cabinets.at(i);
        QList<CabinetControl*> seen;
        while (LineControl* in = qgraphicsitem_cast<LineControl*>(head->getInLineItem())) {
            auto* before = qgraphicsitem_cast<CabinetControl*>(in->getStartItem());
            if (!before || seen.contains(before))
                break;
            seen.append(head);
            head = before;
        }
        QList<int> order{indexOf(head)};
        QList<CabinetControl*> visited{head};
        CabinetControl* current = head;
        while (LineControl* out = qgraphicsitem_cast<LineControl*>(current->getOutLineItem())) {
            auto* next = qgraphicsitem_cast<CabinetControl*>(out->getEndItem());
            if (!next || visited.contains(next) || next->getInLineItem() != out)
                break;
            order.append(indexOf(next));
            visited.append(next);
            current = next;
        }
        return order;
    }

    // Every cabinet's record (declared properties of the cabinet and its
    // device record), whether it is in the scene, its lines' ends, and the
    // pseudo-port counter.
    QStringList snapshot() const
    {
        QStringList out;
        out << QStringLiteral("counter=%1").arg(scene->getChainCounter());
        for (int i = 0; i < cabinets.size(); ++i) {
            CabinetControl* cabinet = cabinets.at(i);
            QStringList fields;
            fields << QString::number(i) << (cabinet->scene() == scene.get() ? "in" : "out");
            fields << properties(cabinet->getCabinetInfo());
            if (DeviceBaseInfo* device = cabinet->getCabinetInfo()->getDeviceInfo())
                fields << properties(device);
            fields << "inLine=" + lineEnds(cabinet->getInLineItem());
            fields << "outLine=" + lineEnds(cabinet->getOutLineItem());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    QUndoStack* stack() const { return scene->getUndoStack(); }

    std::unique_ptr<ScreenScene> scene;
    QList<CabinetControl*> cabinets;

private:
    static QStringList properties(const QObject* object)
    {
        QStringList out;
        const QMetaObject* meta = object->metaObject();
        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            out << QStringLiteral("%1=%2").arg(QLatin1String(property.name()),
                                               property.read(object).toString());
        }
        return out;
    }

    QString lineEnds(QGraphicsItem* item) const
    {
        auto* line = qgraphicsitem_cast<LineControl*>(item);
        if (!line)
            return QStringLiteral("-");
        return QStringLiteral("%1>%2").arg(indexOf(line->getStartItem())).arg(indexOf(line->getEndItem()));
    }
};

// "0,1,-" from Connect values (- for unconnected).
inline QString connects(const SceneFixture& f, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << (f.connectOf(i) == 0xFFFF ? QStringLiteral("-") : QString::number(f.connectOf(i)));
    return out.join(QLatin1Char(','));
}

inline QString joined(const QList<int>& values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out.join(QLatin1Char(','));
}

} // namespace wiringtest
