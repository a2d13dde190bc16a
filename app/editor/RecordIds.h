#pragma once

#include <QtGlobal>

// Names of a screen's records in its document. A key stays with its record
// for the document's life and is never given twice; 0 names none.
using CabinetId = quint64;
using GroupId = quint64;
// A chain line as the steps that take it in and out name it: the scene
// shows the same item under it across undo and redo.
using LineId = quint64;
