#pragma once

// Answerers by which a whole program runs unattended under a test that
// cannot reach into its process: every question is answered without being
// shown, a dialog with QDialog::Accepted and a file chooser with
// "cancelled", and one UTF-8 line per question is appended to a file:
// "dialog" or "file", then the dialog's texts (labels, then shown buttons)
// or the chooser's caption, each with its white space simplified, separated
// by tabs. Only test programs link this; the shipped programs ask for real.

#include "ModalSeam.h"

#include <QString>

namespace ModalTranscript {

// The variable by which a test names the transcript file to a program it starts.
extern const char Variable[];

ModalSeam::DialogAnswerer dialogAnswerer(const QString& path);
ModalSeam::FileAnswerer fileAnswerer(const QString& path);

// Installs both answerers for the rest of the process when Variable names
// a file; returns whether it did. A test program calls it before anything
// can ask.
bool installFromEnvironment();

} // namespace ModalTranscript
