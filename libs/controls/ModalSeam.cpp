#include "ModalSeam.h"

#include "ControlsLog.h"

#include <QDialog>
#include <QPointer>

namespace {

ModalSeam::DialogAnswerer& dialogAnswerer()
{
    static ModalSeam::DialogAnswerer answerer;
    return answerer;
}

ModalSeam::FileAnswerer& fileAnswerer()
{
    static ModalSeam::FileAnswerer answerer;
    return answerer;
}

} // namespace

int ModalSeam::exec(QDialog* dialog)
{
    if (!dialog) {
        qCWarning(lcControls, "ModalSeam::exec: no dialog");
        return QDialog::Rejected;
    }
    if (!dialogAnswerer())
        return dialog->exec();

    // Mirror exec(): the dialog must outlive its own done()/close() while the
    // answerer works with it, and is deleted afterwards if it asked to be.
    QPointer<QDialog> guard(dialog);
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // Copy: the answerer may install another answerer while it runs.
    const DialogAnswerer answerer = dialogAnswerer();
    const int result = answerer(dialog);
    if (guard) {
        guard->hide();
        if (deleteOnClose)
            delete guard.data();
    }
    return result;
}

QString ModalSeam::askFile(const FileQuestion& question)
{
    if (fileAnswerer()) {
        const FileAnswerer answerer = fileAnswerer();
        return answerer(question);
    }
    switch (question.kind) {
    case FileKind::Open:
        return QFileDialog::getOpenFileName(question.parent, question.caption, question.dir,
                                            question.filter, question.selectedFilter, question.options);
    case FileKind::Save:
        return QFileDialog::getSaveFileName(question.parent, question.caption, question.dir,
                                            question.filter, question.selectedFilter, question.options);
    case FileKind::Directory:
        return QFileDialog::getExistingDirectory(question.parent, question.caption, question.dir,
                                                 question.options);
    }
    return QString();
}

QString ModalSeam::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options)
{
    return askFile({FileKind::Open, parent, caption, dir, filter, selectedFilter, options});
}

QString ModalSeam::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options)
{
    return askFile({FileKind::Save, parent, caption, dir, filter, selectedFilter, options});
}

QString ModalSeam::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                        QFileDialog::Options options)
{
    return askFile({FileKind::Directory, parent, caption, dir, QString(), nullptr, options});
}

ModalSeam::DialogAnswerer ModalSeam::setDialogAnswerer(DialogAnswerer answerer)
{
    DialogAnswerer previous = std::move(dialogAnswerer());
    dialogAnswerer() = std::move(answerer);
    return previous;
}

ModalSeam::FileAnswerer ModalSeam::setFileAnswerer(FileAnswerer answerer)
{
    FileAnswerer previous = std::move(fileAnswerer());
    fileAnswerer() = std::move(answerer);
    return previous;
}

bool ModalSeam::hasDialogAnswerer()
{
    return static_cast<bool>(dialogAnswerer());
}

bool ModalSeam::hasFileAnswerer()
{
    return static_cast<bool>(fileAnswerer());
}
