#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// The one set of rules for batch names, shared by the add and rename
// dialogs and the in-place rename of a batch row.
class BatchNameRules
{
    Q_DECLARE_TR_FUNCTIONS(BatchNameRules)

public:
    enum Verdict { Accepted = 0, Empty, Taken, SpecialCharacters };

    // The first rule the text breaks, in the order empty, taken, special
    // characters. With a current name (the rename form) a batch may keep its
    // own name. The text is judged as typed, surrounding spaces included.
    static Verdict check(const QString& text, const QStringList& names, const QString* currentName = nullptr);
    static QString message(Verdict verdict);
    // check(), and for a refused text the warning box over the parent.
    static bool accept(QWidget* parent, const QString& text, const QStringList& names,
                       const QString* currentName = nullptr);
};
