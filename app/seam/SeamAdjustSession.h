#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

class AdjustRectZone;
class CabinetAdjustKeeper;
class CabinetInfo;
class CardAnswerCheck;
class DeviceBaseInfo;
class IPaxServerBaseProxy;
class ScreenDataInEditZone;
class SeamAdjustDataModel;
class SeamDataControl;
class SeamWorkFolders;

// The seam window's state apart from its widgets: the screens it adjusts
// (its own copies of their devices and cabinets, a zone model and a
// hardware queue each), the screen shown, what was sent, solidified and
// saved per screen, the selection mode, the flags of the runs under way,
// the working copies an earlier run left and those this run writes, and
// the questions closing asks. It shows nothing: the window asks and tells.
class SeamAdjustSession : public QObject
{
    Q_OBJECT

public:
    // A send of more seams than this shows the busy message.
    static constexpr int BusyMessageTargets = 6;

    // What closing asks about a screen, in the order it asks.
    enum class CloseQuestion {
        NotSent, // adjusted, not sent
        NotSolidified, // sent, not solidified
        NotSaved, // solidified, not exported
        SolidifyWhere, // real time: sent, not solidified (user, factory or none)
    };
    struct CloseCheck
    {
        int screen;
        CloseQuestion question;
    };

    // root: the folder that holds the working folders (the application
    // data folder when empty).
    explicit SeamAdjustSession(const QString& root = QString(), QObject* parent = nullptr);
    ~SeamAdjustSession() override;

    // The hardware road of every screen (set before the screens are built;
    // the process's server proxy otherwise).
    void setServerProxy(IPaxServerBaseProxy* proxy) { m_proxy = proxy; }
    SeamWorkFolders* folders() const { return m_folders.get(); }

    // --- screens ---
    // Copies the screens' devices and cabinets.
    void takeScreens(const QList<ScreenDataInEditZone*>& screens);
    // Nothing to adjust: no screen, or a single one without cabinets.
    bool isBlank() const;
    bool isOpened() const { return !m_screens.isEmpty(); }
    // Whether an earlier run left the zone file of one of these screens.
    bool hasWorkingCopies() const;
    void setLoadWorkingCopies(bool load) { m_loadWorkingCopies = load; }
    // Why the working copies of screens built since the last call were not
    // loaded, one text a screen: a copy that fails a check refuses all three
    // of its screen, which then starts from its cabinets alone.
    QStringList takeRefusedWorkingCopies();
    // A screen is built in two steps, so that the window can connect to
    // the model before its zones are made and to the control after.
    SeamAdjustDataModel* buildModel(int screen);
    SeamDataControl* buildControl(int screen);
    // Drops every screen, its model and its control.
    void release();

    int screenCount() const { return m_screens.size(); }
    QString screenIdOf(int screen) const;
    SeamAdjustDataModel* model(int screen) const;
    SeamDataControl* control(int screen) const;
    int indexOfControl(QObject* control) const;

    // --- the screen shown and its selection ---
    int current() const { return m_current; }
    void setCurrent(int screen) { m_current = screen; }
    SeamAdjustDataModel* currentModel() const { return model(m_current); }
    SeamDataControl* currentControl() const { return control(m_current); }
    bool hasAdjustedSeams() const;
    bool hasTargetSeams() const;
    int targetCount() const { return m_targets; }
    // 0 rows and columns, 1 columns, 2 rows.
    int selectMode() const { return m_selectMode; }
    void setSelectMode(int mode) { m_selectMode = mode; }
    bool isPanelMode() const { return m_panelMode; }
    void setPanelMode(bool panel) { m_panelMode = panel; }

    // --- per screen: sent, solidified, exported ---
    bool isSent(int screen) const;
    bool isSolidified(int screen) const;
    bool isSaved(int screen) const;
    void setSent(int screen, bool sent);
    void setSolidified(int screen, bool solidified);
    void setSaved(int screen, bool saved);

    // --- opening ---
    // Starts the initialisation of every control; how many started.
    int initialize();
    // True for the first failure of an opening only: one report however
    // many cards failed.
    bool takeInitFailure();
    // Every opening started has run to its end (the factors the cards hold
    // read back, or the opening failed).
    bool isOpeningOver() const;
    // What the cards hold is read for the seams selected, once a session:
    // starts the read of the shown screen's selected edges and corners
    // whose factor is neither known nor given in this run. When the
    // screen's control is busy the read waits for it (readPendingHeld).
    // True when a read went out.
    bool readSelectedHeld();
    // After a command of a screen's control: the read it held back, if
    // any, goes now. True when a read went out.
    bool readPendingHeld(QObject* control);
    // The factors a screen's control has read: the edges and corners that
    // have no value of this run take the card's, so that a step starts from
    // it. The screen's index, -1 for no screen.
    int takeHeldFactors(QObject* control);
    // A step may start from the shown screen's selected seams: each one's
    // factor is known (read, or given in this run) and no read runs.
    bool canStepSelected() const;
    // The shown screen's selected seams are being read, or wait to be.
    bool isReadingSelected() const;
    // After a screen's opening ended; the screen's index, -1 for no screen.
    int openingEnded(QObject* control);
    // The value of the shown screen's first selected seam (1.0 when
    // unadjusted); false when nothing is selected.
    bool selectedValue(double* value) const;

    // --- the value ---
    // The value on the shown screen's selected seams; how many there are.
    int applyToTargets(double value);
    // The selected seams to the cards (real time), or all of them: whether
    // the queue started. The screen counts as sent, no longer solidified.
    bool sendSelected(double value);
    bool sendAll(double value);
    // Every adjusted seam of the shown screen and its selected ones take
    // value.
    void applyToAll(double value);
    int sendingScreen() const { return m_sendingScreen; }
    void sendEnded() { m_sendingScreen = -1; }

    // --- erasing ---
    bool eraseSelected();
    void dropSelectedAdjustments();
    bool eraseAll();
    void dropAllAdjustments();

    // --- solidifying ---
    // Whether the flash save started; the screen counts as solidified when
    // it did.
    bool solidify(bool toUserArea);
    bool solidifyToFactory();
    bool isSolidRequested() const { return m_solidRequested; }
    bool wasToUserArea() const { return m_solidToUserArea; }
    enum class SolidifyOutcome {
        Stored, // the cards saved: the screen's copies are kept
        CardsUnanswered, // the save went out, but cards did not answer
        Failed, // the save failed
    };
    // After the cards' answer to a solidify of a screen (to the user or the
    // factory area). The save went to each card of the screen and passed
    // over a card that did not answer: each card is asked on its own before
    // the save counts. Then done runs once with the outcome and the cards
    // that did not answer. A screen whose save does not count is not
    // solidified.
    void finishSolidify(int screen, bool ok, std::function<void(SolidifyOutcome, const QStringList&)> done);
    // After a solidify sent to the cards of a screen: each card is asked on
    // its own, then done runs with the cards that did not answer. False
    // (done not run) when there is no card to ask.
    bool askCards(int screen, std::function<void(const QStringList&)> done);
    // The sent copy of a solidified screen kept, its saved copy done with.
    void storeSolidified(int screen);

    // --- gamma ---
    bool isGammaEnabled() const { return m_gammaEnabled; }
    void setGammaEnabled(bool enabled);

    // --- the test pattern's switches ---
    // Shown again at every opening: the pattern, no frame, no numbers.
    void resetPattern();
    bool isPatternShown() const { return m_patternShown; }
    void setPatternShown(bool shown) { m_patternShown = shown; }
    bool areNumbersShown() const { return m_numbersShown; }
    void setNumbersShown(bool shown) { m_numbersShown = shown; }
    // The dashed frame round the selection: each redraw toggles it, but the
    // first redraw after hideDashLineOnce (a value going out) hides it and
    // leaves the toggle as it was. Whether the frame is to be shown.
    bool toggleDashLine();
    void setDashLineShown(bool shown) { m_dashLineShown = shown; }
    void hideDashLineOnce() { m_dashLineOffPending = true; }

    // --- the runs the keys start ---
    // A key starts no step or erase while the one it started is under way.
    bool isAdjustReady() const { return m_adjustReady; }
    void setAdjustReady(bool ready) { m_adjustReady = ready; }
    bool isEraseSelectedReady() const { return m_eraseSelectedReady; }
    void setEraseSelectedReady(bool ready) { m_eraseSelectedReady = ready; }
    bool isEraseAllReady() const { return m_eraseAllReady; }
    void setEraseAllReady(bool ready) { m_eraseAllReady = ready; }

    // --- working copies ---
    // The zones of the shown screen, and the saved copy of a screen after
    // a send.
    void writeZoneFile();
    void writeSavedCopy(int screen);
    // The sent copy of a screen as the last solidify left it; empty when
    // there is none.
    QString sentCopyOf(int screen) const;
    enum class ExportResult {
        Exported,
        NoSentCopy, // no solidify of the screen left its sent copy
        Failed, // read or written in part: the target is as it was
    };
    // The sent copy of a screen to a file the operator chose; the file is
    // replaced only once the copy is whole.
    ExportResult exportSentCopy(int screen, const QString& target, QString* why);
    // What closing removes: the sent copies and the zone files.
    void removeWorkingCopies();

    // --- closing ---
    QList<CloseCheck> closeChecks(bool realTime) const;
    // Each initialised screen writes the gamma tables it read at opening
    // back to its cards; waits for all of them, at most timeoutMs, after
    // calling waiting once (not when there is nothing to write). How many
    // screens were not done in time.
    int writeBackGamma(int timeoutMs, const std::function<void()>& waiting);
    // The same without a wait shown; the cards (named as the cabinet pane
    // names a connection) of the screens whose tables were not all written
    // back, failed or late.
    QStringList writeBackGammaTables(int timeoutMs);

private:
    // The controls written back, and those of them that did not end well
    // (failed, or late: still in late).
    struct WriteBack
    {
        QList<SeamDataControl*> notWritten;
        int late = 0;
    };
    WriteBack writeBackAll(int timeoutMs, const std::function<void()>& waiting);

signals:
    // A working copy could not be written; only the first of a run of
    // failures is told.
    void workingCopyFailed(const QString& why);

private:
    struct Screen;

    // The copies of a screen an earlier run left; empty when there is none
    // or, with why set, when it is refused: every zone and rectangle must lie
    // in a cabinet of the screen, with a factor the window can write.
    QList<AdjustRectZone*> readZoneFile(int screen, QString* why);
    QList<CabinetAdjustKeeper*> readKeeperFile(const QString& path, int screen, QString* why) const;
    void writeWorkingCopy(const QByteArray& json, const QString& path);
    Screen* screen(int index) const { return m_screens.value(index); }
    // Whether the shown screen's queue started; the screen counts as sent
    // when it did.
    bool send(double value, bool (SeamDataControl::*apply)());

    QList<Screen*> m_screens;
    std::unique_ptr<SeamWorkFolders> m_folders;
    IPaxServerBaseProxy* m_proxy = nullptr;
    CardAnswerCheck* m_solidCheck = nullptr;
    int m_current = 0;
    int m_targets = 0;
    int m_selectMode = 0;
    bool m_panelMode = false;
    int m_initReplies = 0;
    int m_sendingScreen = -1;
    bool m_loadWorkingCopies = false;
    QStringList m_refusedWorkingCopies;
    bool m_solidRequested = false;
    bool m_solidToUserArea = false;
    bool m_gammaEnabled = false;
    bool m_workingCopyFailing = false;
    bool m_patternShown = true;
    bool m_numbersShown = false;
    bool m_dashLineShown = false;
    bool m_dashLineOffPending = false;
    bool m_adjustReady = true;
    bool m_eraseSelectedReady = true;
    bool m_eraseAllReady = true;
};
