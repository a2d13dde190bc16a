#pragma once

#include <QList>
#include <QVector>

#include <memory>

class QGraphicsItem;
class RotationCentreKeeper;
class ScreenDocument;

// Undo macros whose undo gives back every rotation centre and group
// geometry exactly (GeometryMarkCommand marks at both ends); they nest like
// macros.
class GeometryMacro
{
public:
    explicit GeometryMacro(ScreenDocument* document);
    ~GeometryMacro();
    GeometryMacro(const GeometryMacro&) = delete;
    GeometryMacro& operator=(const GeometryMacro&) = delete;

    // With cabinets given, only those are looked at (the step touches no other).
    void begin(const QList<QGraphicsItem*>& cabinets = QList<QGraphicsItem*>());
    void end();

private:
    ScreenDocument* m_document = nullptr;
    QVector<std::shared_ptr<RotationCentreKeeper>> m_keepers;
};
