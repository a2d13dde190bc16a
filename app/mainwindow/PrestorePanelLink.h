#pragma once

class MainWindow;
struct MainWindowPrivate;
class PrestorePictureSettingFrame;
class QKeyEvent;

// The pre-stored picture panel of the Advanced page: created once, wired to
// the window's answers and to the monitoring pause, handed the backup
// records, given its two keys and switched off when the window closes.
class PrestorePanelLink
{
public:
    // Creates the panel unless it exists; returns it.
    static PrestorePictureSettingFrame* create(MainWindow& window, MainWindowPrivate& shared);
    static void distributeBackupRecords(MainWindowPrivate& shared);
    // Shift+F1 and Shift+H while the Advanced tab is current; true when taken.
    static bool keyPressed(MainWindowPrivate& shared, QKeyEvent* event);
    // The preview off and the output window closed; the pause let go.
    static void closeDown(MainWindowPrivate& shared);
    static void updateLanguage(MainWindowPrivate& shared);
};
