/*
 * Flashes a shared list of cabinets from a timer and reports who joins or leaves. Starting fills
 * the list and runs the timer, each timeout flips one phase for all listed cabinets, and stopping
 * switches them off again. makeTimer has to run before a start for anything to flash: without a
 * timer the list and the signals still change, but no step follows.
 */
#include "LocateBlink.h"

#include "CabinetControl.h"

#include <QTimer>

LocateBlink::~LocateBlink()
{
    releaseTimer();
}

void LocateBlink::makeTimer()
{
    // The timer has no parent, so releaseTimer is what deletes it.
    m_timer = new QTimer();
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &LocateBlink::step);
}

void LocateBlink::releaseTimer()
{
    if (!m_timer)
        return;
    m_timer->stop();
    disconnect(m_timer, nullptr, this, nullptr);
    delete m_timer;
    m_timer = nullptr;
}

bool LocateBlink::isRunning() const
{
    return m_timer && m_timer->isActive();
}

void LocateBlink::startSelected(const QList<QGraphicsItem*>& selected)
{
    QList<CabinetInfo*> records;
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        records.append(cabinet->getCabinetInfo());
        // A cabinet selected again is listed once, though its record is still reported.
        if (!m_cabinets.contains(cabinet))
            m_cabinets.append(cabinet);
    }
    // The running timer is not restarted, so newcomers fall in with the others at the next step.
    if (isRunning()) {
        emit statusChanged(records, true, BeaconChanged);
        return;
    }
    if (m_timer)
        m_timer->start(m_interval);
    emit statusChanged(records, true, BeaconStarted);
}

void LocateBlink::start(const QList<QGraphicsItem*>& items)
{
    QList<CabinetControl*> found;
    QList<CabinetInfo*> records;
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            found.append(cabinet);
            records.append(cabinet->getCabinetInfo());
        }
    }
    // Sent even when no cabinet was found, then with an empty list of records.
    emit statusChanged(records, true, BeaconStarted);
    if (found.isEmpty()) {
        // Nothing to locate: cabinets that were locating are not left
        // frozen in their locate look, and the locate ends with its status.
        if (!m_cabinets.isEmpty())
            stop();
        m_cabinets.clear();
        return;
    }
    m_cabinets.append(found);
    if (m_timer && !m_timer->isActive())
        m_timer->start(m_interval);
}

void LocateBlink::stop()
{
    // step flips the phase before it applies it, so after this reset the first step of the next
    // locate, 500 ms after its start, sets true and the second sets false.
    m_phase = false;
    QList<CabinetInfo*> records;
    for (CabinetControl* cabinet : qAsConst(m_cabinets)) {
        cabinet->setBeaconStatus(false);
        records.append(cabinet->getCabinetInfo());
    }
    // The records were gathered above because the final status still has to name the cabinets
    // dropped here.
    m_cabinets.clear();
    emit redraw();
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    emit statusChanged(records, false, BeaconStopped);
}

void LocateBlink::step()
{
    // The last locating cabinet was freed meanwhile: the locate ends.
    if (m_cabinets.isEmpty()) {
        stop();
        return;
    }
    m_phase = !m_phase;
    for (CabinetControl* cabinet : qAsConst(m_cabinets))
        cabinet->setBeaconStatus(m_phase);
    emit redraw();
}

void LocateBlink::stopSelected(const QList<QGraphicsItem*>& selected)
{
    m_phase = false;
    QList<CabinetInfo*> records;
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        // A selected cabinet is reported and switched off whether or not it was in the list.
        records.append(cabinet->getCabinetInfo());
        cabinet->setBeaconStatus(false);
        m_cabinets.removeAll(cabinet);
    }
    emit redraw();
    // The timer keeps running for the cabinets that remain; they hold their present look until the
    // next step sets them all to true.
    if (!m_cabinets.isEmpty()) {
        emit statusChanged(records, false, BeaconChanged);
        return;
    }
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    emit statusChanged(records, false, BeaconStopped);
}
