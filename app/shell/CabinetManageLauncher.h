#pragma once

#include <functional>

class QDialog;
class QWidget;

// Opens the cabinet library dialog for the shell's forms: CabinetManageFrame
// unless another factory was set (an empty one opens nothing). A dialog
// made here is expected to emit signal_selectCabinets(QList<CabinetData*>)
// at its OK.
class CabinetManageLauncher
{
public:
    using Factory = std::function<QDialog*(QWidget* parent)>;

    // Returns the previous factory.
    static Factory setFactory(Factory factory);
    // A new dialog with the given parent, or null without a factory.
    static QDialog* create(QWidget* parent);

private:
    static Factory& factory();
};
