#ifndef PACKAGEENUMS_H
#define PACKAGEENUMS_H

// Results and kinds of a request package. The values travel as plain
// integers (and by their texts in the package line), so they stay unscoped
// and convert to int; each lives in a namespace of its own because several
// share enumerator names ("ok", "data", "file"...). Write them qualified:
// CommResults::ok, PackageResults::parseFailure, ReadTypes::file.

namespace CommResultsValues {
enum CommResults : int {
    pending = 0,
    ok = 1,
    crcErr = 2,
    lengthErr = 3,
    portErr = 4,
    timeout = 5,
    codeErr = 6,
    forcedCancel = 7
};
}
using CommResults = CommResultsValues::CommResults;

// Two ranges: 0 to 10 and 245 to 255; 11 to 244 are not used.
namespace PackageResultsValues {
enum PackageResults : int {
    ok = 0,
    fileErr = 1,
    memErr = 2,
    fileDeleteErr = 3,
    directoryCreateErr = 4,
    invalidPort = 5,
    parseFailure = 6,
    messageDisconnect = 7,
    forceCancel = 8,
    sendError = 9,
    parsePackAddrFailure = 10,
    failure = 245,
    disConnect = 246,
    fileNoExist = 247,
    fileReadFailure = 248,
    fileCreatFailure = 249,
    fileWriteFailure = 250,
    deviceSpaceNoEnough = 251,
    cancelWait = 252,
    cancel = 253,
    abort = 254,
    timeOut = 255
};
}
using PackageResults = PackageResultsValues::PackageResults;

namespace PackTypesValues {
enum PackTypes : int {
    read = 0,
    write = 1
};
}
using PackTypes = PackTypesValues::PackTypes;

namespace ReadTypesValues {
enum ReadTypes : int {
    data = 0,
    file = 1,
    memData = 2
};
}
using ReadTypes = ReadTypesValues::ReadTypes;

namespace WriteTypesValues {
enum WriteTypes : int {
    data = 0,
    file = 1,
    memData = 2
};
}
using WriteTypes = WriteTypesValues::WriteTypes;

// The acknowledge code of a reply: 0 acknowledged, anything else a refusal.
using AckResults = unsigned int;

#endif // PACKAGEENUMS_H
