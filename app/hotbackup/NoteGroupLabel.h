/*
 * Keeps path and text as copies beside the two child labels that show them, so the getters answer
 * without asking the labels.
 */
#pragma once

#include <QString>
#include <QWidget>

class LabelEx;
class QLabel;

// One entry of the editor's legend: a symbol and its text.
class NoteGroupLabel : public QWidget
{
public:
    NoteGroupLabel(const QString& imagePath, const QString& text, QWidget* parent = nullptr);
    ~NoteGroupLabel() override;

    QString getImagePath() const { return m_imagePath; }
    void setImagePath(const QString& path);
    QString getText() const { return m_text; }
    void setText(const QString& text);

private:
    QLabel* m_imageLabel = nullptr;
    LabelEx* m_textLabel = nullptr;
    QString m_imagePath;
    QString m_text;
    // Read once, in the constructor: changing a size later does not move the finished row.
    int m_imageWidth = 22;
    int m_imageHeight = 18;
    int m_spacing = 10;
};
