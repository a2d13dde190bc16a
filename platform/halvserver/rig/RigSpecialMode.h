#pragma once

#include "halvrig_export.h"

#include <QString>

// The server-wide special packet mode slot (the control message names no
// port). Start answers 1 when the slot is free or re-opened by the same
// client with the same id, 0 while another mode is open. End answers 1 and
// frees the slot when it is free or holds that id; another id stays open and
// the answer is 0.
struct HALVRIG_EXPORT RigSpecialMode
{
    bool open = false;
    qint64 client = 0;
    int id = 0;
    int timeout = 0;

    int start(qint64 clientId, int modeId, int modeTimeout);
    int end(qint64 clientId, int modeId);
    QString toString() const;

    // The control message's parameter: (id & 0xFF) << 16 plus the 16-bit time-out.
    static void decodeParameter(int parameter, int* modeId, int* modeTimeout);
};
