#pragma once

#include "halvrig_export.h"

#include "RigSpace.h"

// The three images of one register space: what the device works with (RAM),
// what it keeps over a power cycle (flash) and what it left the factory with.
// The factory image is the description's initial content; flash starts equal to it.
struct HALVRIG_EXPORT RigStore
{
    enum Image { Ram = 0, Flash = 1, Factory = 2 };

    RigSpace ram;
    RigSpace flash;
    RigSpace factory;

    void initialise(const RigSpace& initial);
    RigSpace& image(Image which);
    const RigSpace& image(Image which) const;

    void saveToFlash() { flash = ram; }
    void restoreFactory() { ram = factory; }
    void powerCycle() { ram = flash; }

    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, RigStore* out, QString* error);
    static QString imageName(Image which);
};
