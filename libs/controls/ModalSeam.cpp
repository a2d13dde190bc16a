#include "ModalSeam.h"

#include "ControlsLog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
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

QStringList dialogTexts(const QDialog* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() && !button->isHidden())
            texts << button->text();
    }
    return texts;
}

} // namespace

const char ModalSeam::TranscriptVariable[] = "TESSMATE_MODAL_TRANSCRIPT";

bool ModalSeam::transcribe(const QString& kind, const QStringList& texts)
{
    const QString path = qEnvironmentVariable(TranscriptVariable);
    if (path.isEmpty())
        return false;
    QStringList fields{kind};
    for (const QString& text : texts)
        fields << text.simplified(); // one line, tab-separated: no tabs or breaks inside
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || file.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8()) < 0)
        qCWarning(lcControls, "ModalSeam: cannot record the question in %s", qUtf8Printable(path));
    return true;
}

int ModalSeam::exec(QDialog* dialog)
{
    if (!dialog) {
        qCWarning(lcControls, "ModalSeam::exec: no dialog");
        return QDialog::Rejected;
    }
    if (!dialogAnswerer()) {
        if (!transcribe(QStringLiteral("dialog"), dialogTexts(dialog)))
            return dialog->exec();
        if (dialog->testAttribute(Qt::WA_DeleteOnClose))
            delete dialog;
        return QDialog::Accepted;
    }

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
    if (transcribe(QStringLiteral("file"), {question.caption}))
        return QString();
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
