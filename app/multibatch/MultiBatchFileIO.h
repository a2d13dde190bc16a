#pragma once

#include "Serializer.h"

#include <QString>

class BatchModelManager;
class ColorGamutInfo;

// The multi-batch files: the adjustment file (".lxy", the encrypted
// adjustment document) and the plain batch-model XML export.
class MultiBatchFileIO
{
public:
    // False when the file cannot be written; an existing file then stays.
    static bool saveLxyFile(const QString& path, const ColorGamutInfo& info, QString* error = nullptr);
    // A new record the caller owns; null (with the reason) for a file that
    // cannot be read, that another key wrote, or that holds a value the
    // reader refuses. Never throws.
    static ColorGamutInfo* loadLxyFile(const QString& path, QString* error = nullptr);
    static QString encryptText(const QString& text);
    static QString decryptText(const QString& text);

    // False for a null model or a file that cannot be written.
    static bool exportBatchXml(const QString& path, BatchModelManager* model);
    static bool checkBatchXmlFile(const QString& path);
    // Loads into a model of its own, checks, then takes the batches and
    // settings over; a refused file leaves the model as it was (false).
    static bool loadBatchXml(const QString& path, BatchModelManager* model, QString* error = nullptr);
    static void initBatchObjectFactory(Serializer::ObjectFactory& factory);
    static bool fileExists(const QString& path);
};
