#pragma once

#include "BackUpParam.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class DeviceBaseInfo;

// The checks of hot-backup table rows against the cards of their
// communication port and the ports that carry cabinets. Numbers are
// compared as numbers ("007" is 7), each row is checked against its own
// cards, and a (card, port) appears once across both sides of all rows.
class HotBackupRowRules
{
    Q_DECLARE_TR_FUNCTIONS(HotBackupRowRules)

public:
    struct Result
    {
        bool ok = true;
        int row = -1;        // the row refused, -1 when none
        QString message;     // translated, empty when ok
    };

    // Digits only with at least one not 0.
    static bool isNumberText(const QString& text);
    // The decimal value of a number text, 0 when it is none.
    static int number(const QString& text);
    // Canonical text of a number ("007" -> "7").
    static QString canonical(const QString& text);

    // Every row against cards (card number n = element n-1) and the loaded
    // port keys of port; a port without cards refuses every row, and no
    // rows at all pass.
    static Result checkRows(const QList<BackUpParam>& rows, const QList<DeviceBaseInfo*>& cards,
                            const QStringList& loadedKeys, const QString& port);
    // One candidate row against the others (skipRow left out, -1 none).
    static Result checkRow(const QList<BackUpParam>& rows, const BackUpParam& candidate, int skipRow,
                           const QList<DeviceBaseInfo*>& cards, const QStringList& loadedKeys, const QString& port);
};
