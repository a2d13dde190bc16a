#ifndef LINKMESSAGETYPES_H
#define LINKMESSAGETYPES_H

// Numbers of the messages exchanged with the communication server. Like the
// package results they travel as plain integers, so they stay unscoped, each
// in a namespace of its own: MessageIDs::readData, NotifyTypes::readDataReply.

// Copy-data messages from the client to the server (their wParam).
// 1, 2 and 13 are never sent as copy data.
namespace MessageIDsValues {
enum MessageIDs : int {
    registerClient = 0,
    connectController = 3,
    connectAllController = 4,
    cancelAllSend = 5,
    cancelSend = 6,
    readData = 7,
    readFile = 8,
    readMemData = 9,
    writeData = 10,
    writeFile = 11,
    writeMemData = 12,
    requestOrder = 14
};
}
using MessageIDs = MessageIDsValues::MessageIDs;

// What the server sends back (the first byte of every incoming message).
// 10 and 17 carry no meaning the client uses; they are accepted and dropped.
namespace NotifyTypesValues {
enum NotifyTypes : int {
    registerReply = 0,
    unregistered = 1,
    disconnected = 2,
    registerError = 3,
    alive = 4,
    beginConnectEquipment = 5,
    completeConnectEquipment = 6,
    beginConnectAllController = 7,
    completeConnectAllController = 8,
    equipmentChange = 9,
    readDataReply = 11,
    readFileReply = 12,
    readMemDataReply = 13,
    writeDataReply = 14,
    writeFileReply = 15,
    writeMemDataReply = 16,
    broadcastReply = 18
};
}
using NotifyTypes = NotifyTypesValues::NotifyTypes;

#endif // LINKMESSAGETYPES_H
