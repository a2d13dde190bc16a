/*
 * Converts a segment's type between its enumerator and its text form, and registers the type with
 * Qt's meta-object system.
 */
#include "SeamAdjustDataInLine.h"

#include <QMetaEnum>

SeamAdjustDataInLine::SeamAdjustDataInLine(QObject* parent)
    : QObject(parent)
{
}

SeamAdjustDataInLine::SeamAdjustDataInLine(SeamType type, int startIndex, int endIndex, float value)
    : Type(type)
    , StartIndex(startIndex)
    , EndIndex(endIndex)
    , AdjustValue(value)
{
}

QString SeamAdjustDataInLine::typeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<SeamType>().valueToKey(Type));
}

void SeamAdjustDataInLine::setTypeName(const QString& name)
{
    // A name is tried first, then a number: "5" is no enumerator name, so toInt makes it
    // RightTopPos, while "9" fails the range check and Type stays unchanged.
    const QMetaEnum meta = QMetaEnum::fromType<SeamType>();
    bool ok = false;
    int value = meta.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        value = name.toInt(&ok);
    if (ok && value >= LeftBorder && value <= RightBottomPos)
        Type = static_cast<SeamType>(value);
}

// Queued connections and signal spies name the type as the signals spell it.
static void registerSeamType()
{
    qRegisterMetaType<SeamAdjustDataInLine::SeamType>("SeamAdjustDataInLine::SeamType");
}
// Runs the registration while the program or library loads, before main.
Q_CONSTRUCTOR_FUNCTION(registerSeamType)
