#pragma once

#include "hwbridge_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class HWBinDataBlockInfo;
class HWBinFileHeadInfo;

// The receiving-card configuration binary: a 64-byte header followed by the
// register blocks back to back, all numbers little-endian.
//
//   header  0 "RCCB" | 4 i32 file length (64 + block bytes)
//           8 u16 check code: 0x5555 + the unsigned bytes from 64 to the end
//          10 "1.0"  | 13 51 zero bytes
//   block   0 i32 BlockTotal | 4 u16 Type | 6 i32 Register
//          10 i32 RealDataLength | 14 u16 Timeout | 16 16 zero bytes
//          32 RealDataLength data bytes
//
// The file comes from outside (the ".bin" member of a cabinet type file), so
// the reader trusts none of its lengths: a block shorter than its header,
// one that runs past the end of the file, or one whose data would not fit
// its own length fails the whole load, and a failed load leaves the
// caller's list as it was. The writer derives both lengths from the bytes it
// writes, so every block starts where a reader expects it.
//
// A relative path is taken from the program's folder. Stateless. Blocks
// handed out are new parentless records that the caller owns; blocks passed
// in are only read.
class HWBRIDGE_EXPORT ScannerCardFileManager
{
public:
    static constexpr int FileHeaderLength = 64;
    static constexpr quint16 CheckCodeBase = 0x5555;

    // Writes the file through a save file (an existing one is replaced only
    // once the new one is complete); false when it cannot be written.
    static bool creatScannerCardFile(const QString& path, const QList<HWBinDataBlockInfo*>& blocks);
    // Appends the file's blocks to `blocks` (not cleared first). False, with
    // the list unchanged, for a missing or unreadable file, a wrong tag or
    // check code, or a broken block.
    static bool loadScannerCardFile(const QString& path, QList<HWBinDataBlockInfo*>& blocks);
    static bool loadScannerCardData(const QByteArray& bytes, QList<HWBinDataBlockInfo*>& blocks);
    // Tag and check code; fills `head` from the header (also partly on failure).
    static bool checkFileHeaderInfo(const QByteArray& bytes, HWBinFileHeadInfo& head);
    // The blocks from offset 64 on, appended to `blocks` only when every block
    // is sound; blocks without data are stepped over and not listed.
    static bool ParseAllBlockData(const QByteArray& bytes, QList<HWBinDataBlockInfo*>& blocks);
    // Appends the file form of every block, in list order (not cleared first).
    static bool ParseAllBlockDataToBytes(const QList<HWBinDataBlockInfo*>& blocks, QByteArray& bytes);
    // Reads the block at `offset` into `block`; false (with a warning) when
    // it is not sound, see above. `block` may then hold partial values.
    static bool parseBlockData(const QByteArray& bytes, int offset, HWBinDataBlockInfo* block);
    // Replaces `bytes` with the file form of one block: its first
    // RealDataLength data bytes (all of them when it has fewer), behind a
    // header whose lengths are those of the bytes written.
    static bool parseByteToData(const HWBinDataBlockInfo* block, QByteArray& bytes);

    // 0x5555 plus `count` unsigned bytes from `start` (bytes past the end
    // count as 0), in 16 bits.
    static quint16 calculateCheckCode(const QByteArray& bytes, int start, int count);
    // Little-endian value of `count` bytes from `start` (past the end: 0).
    static int convertArrayToInt(const QByteArray& bytes, int start, int count);
    // The low `count` bytes of `value`, least significant first.
    static QByteArray convertIntToArray(int value, int count);

    // The five values of every block as XML, root "SerializerCfg" and one
    // "HWBinDataBlockInfo" element per block; the data bytes are not kept.
    static void SerializerToXml(const QString& path, const QList<HWBinDataBlockInfo*>& blocks);
    // Appends a copy of every block the description holds; a file that
    // cannot be read leaves the list unchanged.
    static void SerializerFormXml(const QString& path, QList<HWBinDataBlockInfo*>& blocks);

    // The configuration of a receiving card as it is read from the card: 27
    // blocks of Type 1 in their fixed order. The one-byte blocks carry their
    // preset value in Data and are never read from the card; the others have
    // empty Data, to be filled with the bytes read from their register.
    static QList<HWBinDataBlockInfo*> standardBlockList();
};
