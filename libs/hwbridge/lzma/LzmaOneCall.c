#include "LzmaOneCall.h"

#include "LzmaDec.h"
#include "LzmaEnc.h"

#include <stdlib.h>

static void* oneCallAlloc(void* p, size_t size)
{
    (void)p;
    /* The SDK takes a null result for a failed allocation. */
    return malloc(size == 0 ? 1 : size);
}

static void oneCallFree(void* p, void* address)
{
    (void)p;
    free(address);
}

static ISzAlloc g_oneCallAlloc = {oneCallAlloc, oneCallFree};

int LzmaCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                 unsigned char* outProps, size_t* outPropsSize, int level, unsigned dictSize, int lc, int lp,
                 int pb, int fb, int numThreads)
{
    CLzmaEncProps props;
    CLzmaEncHandle encoder;
    SizeT outSize = *destLen;
    SizeT propsSize = *outPropsSize;
    SRes res;

    LzmaEncProps_Init(&props);
    props.level = level;
    props.dictSize = dictSize;
    props.lc = lc;
    props.lp = lp;
    props.pb = pb;
    props.fb = fb;
    props.numThreads = numThreads;

    encoder = LzmaEnc_Create(&g_oneCallAlloc);
    if (!encoder)
        return SZ_ERROR_MEM;
    res = LzmaEnc_SetProps(encoder, &props);
    if (res == SZ_OK)
        res = LzmaEnc_WriteProperties(encoder, outProps, &propsSize);
    if (res == SZ_OK) {
        /* The property bytes name the full dictionary. The match finder needs
         * no more history than the input, though: without this it takes
         * some 160 MB for a dictionary of 16 MiB, whatever the input. The
         * stream decodes with the property bytes written above. */
        props.reduceSize = (UInt32)(srcLen < 0xFFFFFFFFu ? srcLen : 0xFFFFFFFFu);
        res = LzmaEnc_SetProps(encoder, &props);
    }
    if (res == SZ_OK)
        res = LzmaEnc_MemEncode(encoder, dest, &outSize, src, srcLen, 0, NULL, &g_oneCallAlloc, &g_oneCallAlloc);
    LzmaEnc_Destroy(encoder, &g_oneCallAlloc, &g_oneCallAlloc);
    *destLen = outSize;
    *outPropsSize = propsSize;
    return res;
}

int LzmaUncompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t* srcLen,
                   const unsigned char* props, size_t propsSize)
{
    SizeT outSize = *destLen;
    SizeT inSize = *srcLen;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    SRes res;

    if (propsSize < LZMA_PROPS_SIZE) {
        *destLen = 0;
        return SZ_ERROR_UNSUPPORTED;
    }
    res = LzmaDecode(dest, &outSize, src, &inSize, props, (unsigned)propsSize, LZMA_FINISH_ANY, &status,
                     &g_oneCallAlloc);
    *destLen = outSize;
    *srcLen = inSize;
    if (res == SZ_OK && status == LZMA_STATUS_NEEDS_MORE_INPUT)
        return SZ_ERROR_INPUT_EOF;
    return res;
}
