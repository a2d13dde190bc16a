#pragma once

#include <QList>
#include <QString>

class BatchModelManager;
class ScreenDataInEditZone;

// Whether an imported batch model fits the screens of the run: every batch
// has sample areas with a rectangle, each on a cabinet of the screens, and
// the areas of one cabinet select no more pixels than it has. Why not, in
// `why`, for the log.
bool checkImportedBatchAreas(const BatchModelManager& model, const QList<ScreenDataInEditZone*>& screens,
                             QString* why = nullptr);
