#pragma once

// How long a message keeps the status line, for every job of the window.
// A result of the operator's own action, a failure above all, stays until
// the operator acts again: neither a progress line nor a refresh that no
// one asked for just now takes its place, and no timer clears it. A failed
// refresh stays until newer news; the rest goes after ExpiryMs.
class StatusLineRule
{
public:
    static constexpr int ExpiryMs = 20000;

    enum class Kind {
        Result, // of something the operator did
        Progress, // a step of a run
        Periodic, // a refresh of the monitoring, asked for by no one just now
    };

    // Whether a message of the kind may replace what the line shows.
    bool admits(Kind kind) const { return kind == Kind::Result || !m_held; }
    // The line now shows a message of the kind (nothing, when it is empty).
    void shown(Kind kind, bool error, bool empty);
    // The operator acted: a result held so far has been seen. True when
    // the line held one.
    bool operatorActed();
    // Whether the line is cleared ExpiryMs after it was shown.
    bool expires() const { return !m_held && !m_keep; }

private:
    bool m_held = false;
    bool m_keep = false;
};
