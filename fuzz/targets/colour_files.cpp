// The colour files: the per-user "colourGamut.xml" and the expert colour
// files (".fcg") the operator picks. The first byte picks the reader. A
// refusal must say why; what is read must survive a write and a second
// read unchanged.
#include "FuzzSupport.h"

#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutSupport.h"
#include "FactorySettingValue.h"
#include "ColourGamutSerializeController.h"
#include "ProfessorSettingParameter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const bool expert = input.byte() & 1;
    const QByteArray bytes = input.rest();
    QString error;
    if (expert) {
        const auto settings = ColourGamutSerializeController::parseProfessorSetting(bytes, &error);
        if (!settings) {
            if (error.isEmpty())
                std::abort();
            return 0;
        }
        // The import's checks: an entry that passes gives a finite conversion
        // or none at all, never a word from a non-finite value.
        const RGBCIE* original = settings->getFactorySettingValue()->getOriganalRGBCIE();
        for (const AddColorRestoreInfo* entry : settings->getColorRestoreInfoList()->getAddColorRestoreInfos()) {
            if (!ColourGamutSupport::isUsableEntry(entry))
                continue;
            const QList<quint16> words = ColourGamutSupport::gamutWords(entry->getOriganalCIE(), entry->getTagetCIE());
            if (!words.isEmpty() && words.size() != 16)
                std::abort();
            if (ColourGamutSupport::isUsableGamut(original))
                ColourGamutSupport::gamutWords(original, entry->getTagetCIE());
        }
        const QByteArray first = ColourGamutSerializeController::professorSettingBytes(*settings);
        const auto again = ColourGamutSerializeController::parseProfessorSetting(first, &error);
        if (!again || ColourGamutSerializeController::professorSettingBytes(*again) != first)
            std::abort();
        return 0;
    }
    const auto array = ColourGamutSerializeController::parseColourGamut(bytes, &error);
    if (!array) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray first = ColourGamutSerializeController::colourGamutBytes(*array);
    const auto again = ColourGamutSerializeController::parseColourGamut(first, &error);
    if (!again || ColourGamutSerializeController::colourGamutBytes(*again) != first)
        std::abort();
    return 0;
}
