#pragma once

// Monitoring records of a screen as the canvas tests fill them: a grid of
// cabinets, each with its position, size and 0-based index on its net port.

#include "CabinetInScreenModelData.h"

#include <QList>

#include <memory>
#include <vector>

namespace canvasfixture {

// Owns the records; the canvas copies what it keeps.
struct Screen
{
    std::vector<std::unique_ptr<CabinetInScreenModelData>> records;

    QList<CabinetInScreenModelData*> list() const
    {
        QList<CabinetInScreenModelData*> out;
        for (const auto& record : records)
            out << record.get();
        return out;
    }

    CabinetInScreenModelData* add(double x, double y, int width, int height, unsigned short connect = 0)
    {
        auto record = std::make_unique<CabinetInScreenModelData>();
        record->setXPos(x);
        record->setYPos(y);
        record->setWidth(width);
        record->setHeight(height);
        record->setConnnectID(connect);
        record->setIsOnline(true);
        records.push_back(std::move(record));
        return records.back().get();
    }
};

// columns x rows cabinets of size x size, wired row by row.
inline Screen grid(int columns, int rows, int size, double x0 = 0, double y0 = 0)
{
    Screen screen;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            screen.add(x0 + c * size, y0 + r * size, size, size, static_cast<unsigned short>(r * columns + c));
    }
    return screen;
}

} // namespace canvasfixture
