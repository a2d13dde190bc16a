#pragma once

#include <QMetaType>

// Whether the command an answer ends was carried out. A failed command is
// still answered with its own answer, marked in the frame's PackageACK.
enum class AnswerOutcome { Succeeded = 0, Failed = 1 };

// The PackageACK of the answer of a failed command.
constexpr unsigned char FailedAnswerAck = 1;

Q_DECLARE_METATYPE(AnswerOutcome)
