#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QVector>

// A sparse 32-bit byte space. Unwritten bytes read 0; addresses wrap at 2^32.
// Pages are implicitly shared, so copies (flash images, snapshots) are cheap.
class HALVRIG_EXPORT RigSpace
{
public:
    static constexpr quint32 PageSize = 4096;

    QByteArray read(quint32 address, int length) const;
    void write(quint32 address, const QByteArray& bytes);
    void clear() { m_pages.clear(); }
    // True when no byte differs from 0.
    bool isBlank() const;
    // The runs of non-zero bytes in address order, for dumps.
    QVector<QPair<quint32, QByteArray>> runs() const;
    // The runs of bytes that differ from the base, with this space's bytes.
    QVector<QPair<quint32, QByteArray>> differences(const RigSpace& base) const;

    // {"<page address hex>": "<hex, trailing zeros trimmed>"}; zero pages are left out.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, RigSpace* out, QString* error);

    // Equal content; pages of zeros count as unwritten.
    bool operator==(const RigSpace& other) const;
    bool operator!=(const RigSpace& other) const { return !(*this == other); }

private:
    QMap<quint32, QByteArray> m_pages; // page index -> PageSize bytes
};
