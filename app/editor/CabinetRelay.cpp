/*
 * Passes a display setting on to the cabinets of one screen. The slots all go through each(),
 * which asks the document for its placing slots anew on every call, so no cabinet list is kept
 * here that could go stale. The relay holds no copy of the settings either: a cabinet placed later
 * does not learn earlier values from it.
 */
#include "CabinetRelay.h"

#include "CabinetControl.h"
#include "ScreenDocument.h"

template<typename Call>
void CabinetRelay::each(Call call) const
{
    for (QGraphicsItem* item : m_document->placingSlots()) {
        // Slots can be empty and are skipped. The static_cast does no check, so placingSlots may
        // hold nothing but CabinetControl items.
        if (item)
            call(static_cast<CabinetControl*>(item));
    }
}

void CabinetRelay::sendInfo(bool on)
{
    each([on](CabinetControl* c) { c->sendinfoVisableChanged(on); });
}

void CabinetRelay::receiveInfo(bool on)
{
    each([on](CabinetControl* c) { c->receiveInfoVisableChanged(on); });
}

void CabinetRelay::netPortInfo(bool on)
{
    each([on](CabinetControl* c) { c->netportInfoVisableChanged(on); });
}

void CabinetRelay::snapToGrid(bool on)
{
    each([on](CabinetControl* c) { c->setSnaptoGrid(on); });
}

void CabinetRelay::snapToCabinet(bool on)
{
    each([on](CabinetControl* c) { c->setSnaptoCabinet(on); });
}

void CabinetRelay::moveStep(int step)
{
    each([step](CabinetControl* c) { c->setSetpofGrid(step); });
}

void CabinetRelay::moveWidth(int width)
{
    each([width](CabinetControl* c) { c->setWidthOfGrid(width); });
}

void CabinetRelay::moveHeight(int height)
{
    each([height](CabinetControl* c) { c->setHeightOfGrid(height); });
}

void CabinetRelay::onlineState(bool on)
{
    each([on](CabinetControl* c) { c->setShowOnlineState(on); });
}

void CabinetRelay::scale(double scale)
{
    each([scale](CabinetControl* c) { c->setScale(scale); });
}

void CabinetRelay::language(void* sender, const QString& language)
{
    each([sender, &language](CabinetControl* c) { c->slot_sysLanguageChanged(sender, language); });
}

void CabinetRelay::moving(bool moving)
{
    each([moving](CabinetControl* c) { c->slot_updateItemCallapse(moving); });
}
