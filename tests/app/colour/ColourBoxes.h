#pragma once

// The colour area's message boxes and file choosers answered through
// ModalSeam while the object lives: each box's text kept by its kind (told
// by its icon), a question answered with answer, a file chooser with file.
// Any other dialog runs its own modal loop, so that a test can still work
// in it from a timer.

#include "ModalSeam.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

class ColourBoxes
{
public:
    ColourBoxes()
        : m_dialogs(ModalSeam::setDialogAnswerer([this](QDialog* dialog) { return answerDialog(dialog); }))
        , m_files(ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return file; }))
    {
    }
    ~ColourBoxes()
    {
        ModalSeam::setDialogAnswerer(m_dialogs);
        ModalSeam::setFileAnswerer(m_files);
    }
    ColourBoxes(const ColourBoxes&) = delete;
    ColourBoxes& operator=(const ColourBoxes&) = delete;

    void clear()
    {
        warnings.clear();
        notes.clear();
        questions.clear();
    }

    QStringList warnings;
    QStringList notes;
    QStringList questions;
    int answer = 1;
    QString file;

private:
    static QImage icon(const char* name)
    {
        return QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/%1.png").arg(QLatin1String(name)))
            .toImage();
    }

    int answerDialog(QDialog* dialog)
    {
        if (!dialog->inherits("CustomMessageBox"))
            return dialog->exec();
        const QLabel* tips = dialog->findChild<QLabel*>(QStringLiteral("labelTips"));
        const QLabel* shown = dialog->findChild<QLabel*>(QStringLiteral("labelIcon"));
        const QString text = tips ? tips->text() : QString();
        const QImage image = shown ? shown->pixmap(Qt::ReturnByValue).toImage() : QImage();
        if (image == icon("question")) {
            questions << text;
            return answer;
        }
        (image == icon("waring") ? warnings : notes) << text;
        return 1;
    }

    ModalSeam::DialogAnswerer m_dialogs;
    ModalSeam::FileAnswerer m_files;
};
