#pragma once

#include "EditorTypes.h"

#include <QList>
#include <QObject>

class CabinetControl;
class CabinetInfo;
class QGraphicsItem;
class QTimer;

// The locate blink of a screen's cabinets: the listed cabinets flash in
// turn while the receiving cards of their records are told to locate. The
// list is the owner's (it drops a cabinet that is freed); the blink works
// on it.
class LocateBlink : public QObject
{
    Q_OBJECT

public:
    explicit LocateBlink(QList<CabinetControl*>& cabinets)
        : m_cabinets(cabinets)
    {
    }
    ~LocateBlink() override;

    void makeTimer();
    // Stops, disconnects and deletes the timer.
    void releaseTimer();
    bool isRunning() const;

    // The selected cabinets join the locate.
    void startSelected(const QList<QGraphicsItem*>& selected);
    // The cabinets among the items join; with none, a running locate ends.
    void start(const QList<QGraphicsItem*>& items);
    void stop();
    // One flash; the locate ends when no cabinet is left.
    void step();
    // The selected cabinets leave the locate; it ends with the last one.
    void stopSelected(const QList<QGraphicsItem*>& selected);

signals:
    void statusChanged(const QList<CabinetInfo*>& cabinets, bool on, BeaconStatus status);
    void redraw();

private:
    QList<CabinetControl*>& m_cabinets;
    QTimer* m_timer = nullptr;
    int m_interval = 500;
    bool m_phase = false;
};
