// Pictures a user picks (a logo, a pre-stored picture, a background): the
// input is the file, opened through the one capped loader. A picture that
// decodes stays within the caps; one that does not leaves a message.
#include "FuzzSupport.h"

#include "PictureLoader.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    PictureLoader::Limits limits;
    // Small caps, so that a header that claims a large canvas is refused
    // before anything is allocated for it.
    limits.maxSide = 2048;
    limits.maxPixels = 2048LL * 1024;
    QString error;
    const QImage picture = PictureLoader::loadData(fuzz::bytesOf(data, size), &error, limits);
    if (picture.isNull()) {
        if (error.isEmpty()) {
            std::fprintf(stderr, "a refused picture without a message\n");
            std::abort();
        }
        return 0;
    }
    if (picture.width() > limits.maxSide || picture.height() > limits.maxSide
        || qint64(picture.width()) * picture.height() > limits.maxPixels) {
        std::fprintf(stderr, "a picture beyond the caps was decoded: %dx%d\n", picture.width(), picture.height());
        std::abort();
    }
    return 0;
}
