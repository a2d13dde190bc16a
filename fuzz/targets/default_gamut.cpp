// The default colour restore data shipped beside the program
// ("DefaultRGBCIE.bin"): the reader with its second DOM pass for the words.
// A refusal must say why and leave the record as it was; what is read has
// only finite gamut values and at most a record's words.
#include "FuzzSupport.h"

#include "CIEValue.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutDefaultData.h"
#include "RGBCIE.h"

#include <cmath>
#include <cstdlib>

namespace {
bool finite(const RGBCIE* g)
{
    for (const CIEValue* v : {g->getRLed(), g->getGLed(), g->getBLed(), g->getWLed()}) {
        if (!std::isfinite(v->Cx()) || !std::isfinite(v->Cy()) || !std::isfinite(v->Lum()))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const QByteArray bytes = input.rest();
    ColorRestoreInfo info;
    info.setTagetType(9);
    QString error;
    if (!ColourGamutDefaultData::read(bytes, &info, &error)) {
        if (error.isEmpty() || info.getTagetType() != 9 || !info.getCoefficientWords().isEmpty())
            std::abort();
        return 0;
    }
    if (!finite(info.getOriganalCIE()) || !finite(info.getTagetCIE())
        || info.getCoefficientWords().size() > ColourGamutDefaultData::MaxWords || info.getTagetType() < 0
        || info.getTagetType() > 2)
        std::abort();
    return 0;
}
