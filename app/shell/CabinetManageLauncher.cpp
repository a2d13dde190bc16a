/*
 * Keeps one replaceable factory for the library dialog and makes dialogs through it.
 */
#include "CabinetManageLauncher.h"

#include "cabinetlibrary/CabinetManageFrame.h"

#include <utility>

CabinetManageLauncher::Factory& CabinetManageLauncher::factory()
{
    // The library dialog itself; tests may put another in its place.
    static Factory current = [](QWidget* parent) -> QDialog* { return new CabinetManageFrame(parent); };
    return current;
}

CabinetManageLauncher::Factory CabinetManageLauncher::setFactory(Factory replacement)
{
    // The move leaves the stored factory unspecified until the next line assigns it.
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}

QDialog* CabinetManageLauncher::create(QWidget* parent)
{
    const Factory& make = factory();
    // Calling an empty std::function would throw.
    return make ? make(parent) : nullptr;
}
