#ifndef TESSMATE_LZMA_ONE_CALL_H
#define TESSMATE_LZMA_ONE_CALL_H

/* One-call LZMA compression and decompression over the SDK's encoder and
 * decoder, with the SDK's result codes (0 = SZ_OK). The stream carries no
 * end mark and no length: the caller keeps the five property bytes and the
 * uncompressed length. The encoder's match finder is sized to the input,
 * not to the dictionary the property bytes name. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TESSMATE_LZMA_PROPS_SIZE 5

/* *destLen: room of dest on entry, bytes written on return. The output can
 * be longer than the input; srcLen + srcLen / 3 + 128 bytes always suffice.
 * *outPropsSize must be at least 5 on entry. numThreads is accepted for the
 * caller's parameter set; this build encodes on the calling thread. */
int LzmaCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                 unsigned char* outProps, size_t* outPropsSize, int level, unsigned dictSize, int lc, int lp,
                 int pb, int fb, int numThreads);

/* *destLen: bytes wanted on entry, bytes written on return; *srcLen: bytes
 * given on entry, bytes consumed on return. A stream that ends before
 * *destLen bytes are decoded gives SZ_ERROR_INPUT_EOF (6); broken data
 * SZ_ERROR_DATA (1); unusable property bytes SZ_ERROR_UNSUPPORTED (4). */
int LzmaUncompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t* srcLen,
                   const unsigned char* props, size_t propsSize);

#ifdef __cplusplus
}
#endif

#endif
