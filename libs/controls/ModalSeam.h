#pragma once

#include "tessmatecontrols_export.h"

#include <QFileDialog>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// The one road by which the kit and its hosts run modal questions. Without
// an answerer each call runs the real modal loop; a test installs answerers
// so that nothing ever blocks in exec() offscreen. GUI thread only. The
// shipped programs install none: a test of a whole program starts a test
// build of it that installs its answerers before anything can ask.
class TESSMATECONTROLS_EXPORT ModalSeam
{
public:
    enum class FileKind { Open, Save, Directory };

    // What a file chooser was asked; an answerer returns the chosen path
    // (empty for "cancelled") and may fill *selectedFilter.
    struct FileQuestion
    {
        FileKind kind = FileKind::Open;
        QWidget* parent = nullptr;
        QString caption;
        QString dir;
        QString filter;
        QString* selectedFilter = nullptr;
        QFileDialog::Options options;
    };

    // Where a chooser given no folder starts: the folder of the last choice
    // of this run, else the user's documents (else home).
    static QString startFolder();

    using DialogAnswerer = std::function<int(QDialog*)>;
    using FileAnswerer = std::function<QString(const FileQuestion&)>;

    // Runs the dialog modally and returns its result. With an answerer the
    // answerer gets the dialog (not shown; it may show it, click in it, read
    // it) and its return value is the result. As with QDialog::exec(), a
    // dialog with WA_DeleteOnClose is deleted before this returns.
    static int exec(QDialog* dialog);

    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // Install (or, with an empty function, remove) an answerer; returns the
    // previous one so a test can put it back.
    static DialogAnswerer setDialogAnswerer(DialogAnswerer answerer);
    static FileAnswerer setFileAnswerer(FileAnswerer answerer);
    static bool hasDialogAnswerer();
    static bool hasFileAnswerer();

    // A window beside a test pattern that is always on top (the calibration
    // windows) keeps its dialogs above the pattern: a dialog behind it
    // leaves the window waiting for an answer nobody sees. Marks the window
    // and keeps its present child dialogs on top; from then on every dialog
    // run here and every file chooser whose parent lies in the window (or
    // in one of its dialogs) is kept on top as well, centred on its parent
    // window as a dialog is.
    static void keepDialogsOnTop(QWidget* window);
    // Puts the stays-on-top hint on a dialog whose parent lies in such a
    // window; true when the dialog belongs to one.
    static bool keepOnTopIfAsked(QWidget* dialog);

    // The file chooser a question opens when no answerer takes it: the
    // toolkit's dialog set up as the question says, its detail columns wide
    // enough for their titles in every language.
    static std::unique_ptr<QFileDialog> fileDialog(const FileQuestion& question);

private:
    static QString askFile(const FileQuestion& question);
};
