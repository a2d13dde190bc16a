#pragma once

#include <QtGlobal>

// Names of a screen's records in its document. A key stays with its record
// for the document's life and is never given twice; 0 names none.
using CabinetId = quint64;
using GroupId = quint64;
