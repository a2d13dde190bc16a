#include "CabinetManageLauncher.h"

#include <utility>

CabinetManageLauncher::Factory& CabinetManageLauncher::factory()
{
    static Factory current;
    return current;
}

CabinetManageLauncher::Factory CabinetManageLauncher::setFactory(Factory replacement)
{
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}

QDialog* CabinetManageLauncher::create(QWidget* parent)
{
    const Factory& make = factory();
    return make ? make(parent) : nullptr;
}
