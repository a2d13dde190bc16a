#pragma once

#include <functional>

class BackupRecords;
class ExportModels;
class JobHost;
class PrestorePictureSettingFrame;
class QKeyEvent;
class QScrollArea;
class QSize;

// The pre-stored picture panel of the Advanced page: created once, wired to
// the window's answers and to the monitoring pause, handed the backup
// records, given its two keys and switched off when the window closes.
class PrestorePanelLink
{
public:
    // The window's parts the panel lives in and reads, looked up when used.
    struct Panes
    {
        // The Advanced page, the panel's parent.
        std::function<QScrollArea*()> advancedPage;
        // The Advanced page is the current one of several tabs.
        std::function<bool()> advancedPageShown;
        // The right pane's width and the panel's height of the moment.
        std::function<QSize()> panelSize;
        // The backup records, null while the window is being built.
        std::function<const BackupRecords*()> backupRecords;
        // The panel's picture frame shown or folded (the page's height follows).
        std::function<void(bool)> showPictureFrame;
    };

    PrestorePanelLink(JobHost& host, ExportModels& models, Panes panes);

    // Creates the panel unless it exists, its answers from the export
    // models and its results on the host's status line; returns it.
    PrestorePictureSettingFrame* create();
    // The panel, null until created.
    PrestorePictureSettingFrame* panel() const { return m_panel; }
    void distributeBackupRecords();
    // Shift+F1 and Shift+H while the Advanced tab is current; true when taken.
    bool keyPressed(QKeyEvent* event);
    // The preview off and the output window closed; the pause let go.
    void closeDown();
    void updateLanguage();

private:
    JobHost& m_host;
    ExportModels& m_models;
    const Panes m_panes;
    PrestorePictureSettingFrame* m_panel = nullptr;
};
